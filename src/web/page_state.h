// The page's state: the request values everything it shows and offers for
// download depends on, and the reader that takes them from the page's
// state text through the request vocabulary (src/request), refusing each
// field that is wrong on its own.
//
// The state text is the page's address fragment without its '#':
// key=value pairs joined by '&', the keys those of plyrupt-calc's and
// plyrupt-plot's options, each value URL-encoded ('+' for a blank):
//
//   strengths=1500,1200,40,200,70&criterion=tsai-wu,max-stress&envelope=plane
//   &k1=0.5&k2=0.25&angle=30&stress=100,20,10&log=1&units=MPa&lang=en
//
// `strengths` and `stress` hold one place per field of the page, separated
// by commas outside the URL encoding, so that a field holding a comma
// ("1,5") stays one field; `material=NAME` may stand for the strengths. The
// ratios the envelope takes (k; k1 and k2) must be there; the others are
// left unread. `view` is `laminate` for the laminate view, whose keys
// web/laminate_fields.h reads; left out, the state is this one. `log` is 0 or 1 (0 when left out),
// `units` any text (none when left out), `lang` es or en (es when left out). Keys of no field are
// left unread; of a key given twice, the last counts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/envelope_types.h"
#include "plot/figure_words.h"
#include "plyrupt/criteria.h"
#include "plyrupt/result.h"
#include "web/laminate_page_state.h"

namespace plyrupt {

// Everything on the page that the outputs depend on, as the request
// vocabulary reads it: strengths positive and finite, one to three
// criteria, a load with exactly its own ratios, finite numbers.
struct PageState {
  StrengthSet strengths{};
  std::vector<Criterion> criteria;  // in the order given
  EnvelopeLoad load;
  float angle_degrees = 0.0F;  // of the single-angle results and the ratios
  StressState stress{};        // whose strength ratios are shown
  bool logarithmic = false;
  std::string units;  // the stress unit shown on the figure; may be empty
  FigureLanguage language = FigureLanguage::kSpanish;
};

// A field that is wrong: the key of its value ("angle", "criterion"), or for
// a field of the strengths and of the stress the key and its place from 1
// ("strengths.3" is SIG22(+), "stress.1" is SIGxx); the key alone when the
// value as a whole is wrong ("strengths" with four places).
struct FieldRefusal {
  std::string field;
  Refusal refusal;
};

// The state, when every field is good: the single-ply view's, or with
// `view=laminate` the laminate view's (web/laminate_fields.h); otherwise a
// refusal for each field that is wrong, in the order of the page's fields.
struct PageStateReading {
  std::optional<PageState> state;
  std::optional<LaminatePageState> laminate;
  std::vector<FieldRefusal> refusals;
};

PageStateReading read_page_state(std::string_view text);

// The refusals as the module hands them to the page's script: one line per
// field, its field, fault word and reason separated by tabs, LF line ends
// ("strengths.3\tnot-positive\tSIG22(+) must be a positive number, not 0").
std::string field_refusals_text(const std::vector<FieldRefusal>& refusals);

}  // namespace plyrupt
