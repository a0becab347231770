// A laminate under one load written out, one home for plyrupt-calc's --load
// and the page's laminate.json: the mid-plane response, every ply face's
// strains, stresses and strength ratios, the first-ply failure of each
// criterion and, when asked for, its last-ply failure; as a text table, CSV
// or JSON, and the faces' stresses through the thickness as CSV for
// plotting.
//
// CSV is blocks parted by an empty line. First one row per ply face and
// criterion (each face, then one row per criterion in the criteria's
// order): `ply,angle,face,z,ex,ey,gxy,sx,sy,sxy,e1,e2,g12,s1,s2,s12,
// criterion,ratio,mode`. Then the first-ply failures,
// `criterion,ratio,ply,face,mode,nx,ny,nxy,mx,my,mxy` (and `margin` with a
// factor of safety), the load being that at failure. With last-ply failure
// then the events, `criterion,stop,discount,event,level,ply,face,mode`,
// numbered from 1, each criterion's closing with an `ultimate` row. A ratio
// that never comes is `inf`, its ply, face and mode empty; JSON has null.
// The through-thickness CSV keeps `ply,angle,face,z,sx,sy,sxy,s1,s2,s12`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/laminate_csv.h"
#include "formats/laminate_description.h"
#include "plyrupt/laminate.h"
#include "plyrupt/result.h"

namespace plyrupt {

// Failure by one criterion of the description: the ratios of every face,
// the first-ply failure and, when asked for, the last-ply failure.
struct CriterionFailure {
  Criterion criterion;
  std::vector<PlyRatios> ratios;
  FirstPlyFailure first;
  std::optional<LastPlyFailure> last;
};

// Failure under `load` by each criterion of the description, or the
// engine's refusal of last-ply failure.
Result<std::vector<CriterionFailure>> criterion_failures(const LaminateDescription& description,
                                                         const LaminateAnalysis& analysis,
                                                         const LaminateLoad& load);

std::string load_report_text(const LaminateDescription& description, const LaminateLoad& load,
                             const LaminateResponse& response,
                             const std::vector<CriterionFailure>& failures);
std::string load_report_csv(const LaminateDescription& description,
                            const LaminateResponse& response,
                            const std::vector<CriterionFailure>& failures);
std::string load_report_json(const LaminateDescription& description, const LaminateLoad& load,
                             const LaminateResponse& response,
                             const std::vector<CriterionFailure>& failures);

// The faces' stresses through the thickness as CSV, and the same rows as
// the CSV reads back (the numbers' shortest text reads back to the same
// doubles), named `source`, for a figure drawn without the text.
std::string through_thickness_csv(const LaminateDescription& description,
                                  const LaminateResponse& response);
ThroughThicknessTable through_thickness_table(const LaminateDescription& description,
                                              const LaminateResponse& response, std::string source);

}  // namespace plyrupt
