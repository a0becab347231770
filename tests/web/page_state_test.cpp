// The page's state text read through the request vocabulary: a good text
// gives every value; a bad one gives a refusal for each wrong field alone,
// naming the field (and which strength or stress component), the fault word
// and the reason, and nothing else.
#include "web/page_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plyrupt {
namespace {

using C = Criterion;
using E = EnvelopeType;

TEST(PageState, GoodTextsGiveEveryValue) {
  const struct {
    const char* text;
    StrengthSet strengths;
    std::vector<Criterion> criteria;
    EnvelopeLoad load;
    float angle;
    StressState stress;
    bool logarithmic;
    const char* units;
    FigureLanguage language;
  } kCases[] = {
      // The page's own fragment, every key given.
      {"strengths=1500,1200,40,200,70&criterion=tsai-wu,max-stress&envelope=plane&k1=0.5&k2=0.25"
       "&angle=30&stress=100,20,10&log=1&units=MPa&lang=en",
       {1500, 1200, 40, 200, 70},
       {C::kTsaiWu, C::kMaxStress},
       {E::kPlane, 0.5F, 0.25F},
       30.0F,
       {100, 20, 10},
       true,
       "MPa",
       FigureLanguage::kEnglish},
      // Numbers as plyrupt reads a typed answer, URL-encoded blanks around
      // them ("%20", "+"); the ratio the biaxial load does not take, a key of
      // no field and a key without a value are left unread; log, lang left
      // out; the units decoded from UTF-8 escapes.
      {"strengths=1.5E3,%201200%20,+40,2e2,70.&criterion=all&envelope=biaxial&k=-1.5&k1=zzz"
       "&angle=-47.5&stress=0,-0,1e-3&units=N%2Fmm%C2%B2&foo=bar&zzz",
       {1500, 1200, 40, 200, 70},
       {C::kMaxStress, C::kTsaiHill, C::kTsaiWu},
       {E::kBiaxial, -1.5F, 0.0F},
       -47.5F,
       {0, 0, 0.001F},
       false,
       "N/mm\xC2\xB2",
       FigureLanguage::kSpanish},
      // A material by its name; the last of two angles counts; an empty
      // unit; a '%' that starts no escape stands for itself.
      {"material=t300-5208&criterion=tsai-hill&envelope=shear&angle=5&angle=10&stress=1,2,3"
       "&log=0&units=&lang=es",
       {1500, 1500, 40, 246, 68},
       {C::kTsaiHill},
       {E::kShear, 0.0F, 0.0F},
       10.0F,
       {1, 2, 3},
       false,
       "",
       FigureLanguage::kSpanish},
      {"strengths=1,2,3,4,5&criterion=max-stress&envelope=uniaxial-y&angle=0&stress=1,2,3"
       "&units=100%&lang=en",
       {1, 2, 3, 4, 5},
       {C::kMaxStress},
       {E::kUniaxialY, 0.0F, 0.0F},
       0.0F,
       {1, 2, 3},
       false,
       "100%",
       FigureLanguage::kEnglish},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const PageStateReading reading = read_page_state(c.text);
    ASSERT_TRUE(reading.state) << field_refusals_text(reading.refusals);
    EXPECT_TRUE(reading.refusals.empty());
    const PageState& s = *reading.state;
    EXPECT_EQ(s.strengths.sig11_plus, c.strengths.sig11_plus);
    EXPECT_EQ(s.strengths.sig11_minus, c.strengths.sig11_minus);
    EXPECT_EQ(s.strengths.sig22_plus, c.strengths.sig22_plus);
    EXPECT_EQ(s.strengths.sig22_minus, c.strengths.sig22_minus);
    EXPECT_EQ(s.strengths.tau12, c.strengths.tau12);
    EXPECT_EQ(s.criteria, c.criteria);
    EXPECT_EQ(s.load.type, c.load.type);
    EXPECT_EQ(s.load.k1, c.load.k1);
    EXPECT_EQ(s.load.k2, c.load.k2);
    EXPECT_EQ(s.angle_degrees, c.angle);
    EXPECT_EQ(s.stress.sig_xx, c.stress.sig_xx);
    EXPECT_EQ(s.stress.sig_yy, c.stress.sig_yy);
    EXPECT_EQ(s.stress.tau_xy, c.stress.tau_xy);
    EXPECT_EQ(s.logarithmic, c.logarithmic);
    EXPECT_EQ(s.units, c.units);
    EXPECT_EQ(s.language, c.language);
  }
}

// The fields of a good state, for a case to spoil one or two of them.
constexpr const char* kGoodRest =
    "&criterion=tsai-wu&envelope=uniaxial-x&angle=30&stress=100,20,10&lang=en";
constexpr const char* kGoodStrengths = "strengths=1500,1200,40,200,70";

TEST(PageState, EachWrongFieldRefusedOnItsOwn) {
  struct Expected {
    const char* field;
    const char* fault;
    const char* reason;
  };
  const std::string strengths = kGoodStrengths;
  const std::string rest = kGoodRest;
  const struct {
    std::string text;
    std::vector<Expected> refusals;
  } kCases[] = {
      // Every strength on its own: the second 0 and the fifth below it (the
      // one strength check), the third no number, the fourth empty.
      {"strengths=1500,0,abc,,-3" + rest,
       {{"strengths.2", "not-positive", "SIG11(-) must be a positive number, not 0"},
        {"strengths.3", "not-a-number", "'abc' is not a number"},
        {"strengths.4", "missing", "needs one value, not 0"},
        {"strengths.5", "not-positive", "TAU12 must be a positive number, not -3"}}},
      // A comma typed in a field is URL-encoded: still the first field, now
      // holding two numbers.
      {"strengths=1%2C5,1200,40,200,70" + rest,
       {{"strengths.1", "count", "needs one value, not more"}}},
      {"strengths=1e99,1200,40,200,70" + rest,
       {{"strengths.1", "too-large", "'1e99' is not a finite number"}}},
      // Another number of places than of fields: the list as a whole.
      {"strengths=1500,1200,40,200" + rest, {{"strengths", "count", "needs 5 values, not 4"}}},
      {rest.substr(1), {{"strengths", "missing", "needs 5 values, not 0"}}},
      {"material=t300-5208&" + strengths + rest,
       {{"material", "conflict", "material and strengths: give one of them"}}},
      {"material=t300" + rest,
       {{"material", "unknown-word",
         "unknown material 't300' (t300-5208, b4-5505, scotchply-1002, t300-bsl914c, "
         "as4-3501-6, e-glass-ly556, e-glass-my750)"}}},
      // No criterion ticked.
      {strengths + "&criterion=&envelope=shear&angle=30&stress=1,2,3",
       {{"criterion", "missing", "unknown criterion '' (max-stress, tsai-hill, tsai-wu, all)"}}},
      {strengths + "&criterion=tsai-wu,tsai-wu&envelope=shear&angle=30&stress=1,2,3",
       {{"criterion", "conflict", "tsai-wu given twice"}}},
      // Each ratio the load takes, on its own.
      {strengths + "&criterion=tsai-wu&envelope=plane&k1=x&angle=30&stress=1,2,3",
       {{"k1", "not-a-number", "'x' is not a number"},
        {"k2", "missing", "needs one value, not 0"}}},
      {strengths + "&criterion=tsai-wu&envelope=biaxial&k=&k1=1&k2=1&angle=30&stress=1,2,3",
       {{"k", "missing", "needs one value, not 0"}}},
      {strengths + "&criterion=tsai-wu&envelope=twisted&angle=30&stress=1,2,3",
       {{"envelope", "unknown-word",
         "unknown envelope 'twisted' (uniaxial-x, uniaxial-y, shear, biaxial, plane)"}}},
      // Each stress component on its own.
      {strengths + "&criterion=tsai-wu&envelope=shear&angle=30&stress=100,,1%202",
       {{"stress.2", "missing", "needs one value, not 0"},
        {"stress.3", "count", "needs one value, not more"}}},
      {strengths + "&criterion=tsai-wu&envelope=shear&angle=T&stress=1,2,3&log=yes&lang=x%09y",
       {{"angle", "not-a-number", "'T' is not a number"},
        {"log", "unknown-word", "'yes' is not 0 or 1"},
        {"lang", "unknown-word", "unknown language 'x y' (es, en)"}}},
      // Nothing at all: every field that has no default, in the page's order.
      {"",
       {{"strengths", "missing", "needs 5 values, not 0"},
        {"criterion", "missing", "unknown criterion '' (max-stress, tsai-hill, tsai-wu, all)"},
        {"envelope", "unknown-word",
         "unknown envelope '' (uniaxial-x, uniaxial-y, shear, biaxial, plane)"},
        {"angle", "missing", "needs one value, not 0"},
        {"stress", "missing", "needs 3 values, not 0"}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const PageStateReading reading = read_page_state(c.text);
    EXPECT_FALSE(reading.state);
    std::string expected;
    for (const Expected& e : c.refusals) {
      expected += std::string(e.field) + "\t" + e.fault + "\t" + e.reason + "\n";
    }
    EXPECT_EQ(field_refusals_text(reading.refusals), expected);
    ASSERT_EQ(reading.refusals.size(), c.refusals.size());
    for (std::size_t i = 0; i < c.refusals.size(); ++i) {
      EXPECT_EQ(reading.refusals[i].field, c.refusals[i].field);
      EXPECT_EQ(reading.refusals[i].refusal.fault, c.refusals[i].fault);
    }
  }
}

}  // namespace
}  // namespace plyrupt
