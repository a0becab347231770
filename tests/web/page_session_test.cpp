// The page's session: texts asked for by name, each of the state the page
// last handed over that was good; a refused state leaves everything as it
// was, and a new good one drops the envelope CSV made for the one before.
#include "web/page_session.h"

#include <gtest/gtest.h>

#include <string>

namespace plyrupt {
namespace {

constexpr const char* kState =
    "strengths=1500,1200,40,200,70&criterion=max-stress&envelope=uniaxial-x&angle=30"
    "&stress=100,20,10&units=MPa&lang=en";
// The same with TAU12 = 65.
constexpr const char* kOtherState =
    "strengths=1500,1200,40,200,65&criterion=max-stress&envelope=uniaxial-x&angle=30"
    "&stress=100,20,10&units=MPa&lang=en";

TEST(PageSession, TextsByName) {
  PageSession session;
  EXPECT_FALSE(session.text("figure"));
  EXPECT_FALSE(session.text("envelope.csv"));
  EXPECT_TRUE(session.text("materials"));
  ASSERT_TRUE(session.set_state(kState).empty());

  const std::string envelope_file = session.text("Envelop-tsai-wu.txt").value_or("");
  EXPECT_NE(envelope_file.find(" EL CRITERIO DE FALLO DE TSAI-WU HA SIDO UTILIZADO\r\n"),
            std::string::npos);
  const std::string answer = session.text("Answer-max-stress.txt").value_or("");
  EXPECT_NE(answer.find(" * RESISTENCIAS AL FALLO OBTENIDAS PARA   30.0-GRADOS\r\n"),
            std::string::npos);
  const std::string block = session.text("single-angle:max-stress").value_or("");
  ASSERT_FALSE(block.empty());
  EXPECT_EQ(answer.substr(answer.size() - block.size()), block);
  EXPECT_EQ(session.text("envelope.csv").value_or("").substr(0, 45),
            "criterion,load,k1,k2,angle,positive,negative\n");
  EXPECT_EQ(session.text("envelope.svg").value_or("").find("data-plot-left"), std::string::npos);
  EXPECT_NE(session.text("figure").value_or("").find("data-plot-left"), std::string::npos);
  // At 90 degrees SIGxx is all SIG22: it fails at SIG22(+) = 40 pulling and
  // SIG22(-) = 200 pushing (the CSV's negative column keeps the sign).
  EXPECT_EQ(session.text("readout:90"), "max-stress,90,40,-200\n");
  EXPECT_EQ(session.text("readout: 9E1 "), "max-stress,90,40,-200\n");
  // Max stress at 30 degrees, SIGxx = 100, SIGyy = 20, TAUxy = 10:
  // SIG11 = 75 + 5 + 8.66 = 88.66, SIG22 = 25 + 15 - 8.66 = 31.34,
  // TAU12 = -43.30 + 8.66 + 5 = -29.64; the least of 1500/88.66, 40/31.34
  // and 70/29.64 is 40/31.34 = 1.276; reversed, 1200/88.66 = 13.5,
  // 200/31.34 = 6.38, 70/29.64 = 2.36.
  const std::string ratios = session.text("ratios").value_or("");
  EXPECT_EQ(ratios.substr(0, 16), "max-stress,1.276") << ratios;
  EXPECT_EQ(ratios.substr(ratios.rfind(',') + 1, 4), "2.36") << ratios;

  // The same magnitudes as numbers, for the page's table in English. Max
  // stress at 30 degrees, worked by hand: SIGxx puts 0.75, 0.25 and -0.433
  // of itself on SIG11, SIG22, TAU12: 40/0.25 = 160 pulling, 70/0.433 =
  // 161.66 pushing; SIGyy 0.25, 0.75, 0.433: 40/0.75 = 53.33, 161.66;
  // TAUxy 0.866, -0.866, 0.5: 70/0.5 = 140, and reversed 40/0.866 = 46.19.
  const std::string values = session.text("single-angle-values:max-stress").value_or("");
  const double expected[] = {160, 161.658, 53.3333, 161.658, 140, 46.188};
  std::size_t at = 0;
  for (const double value : expected) {
    const std::size_t end = values.find_first_of(",\n", at);
    ASSERT_NE(end, std::string::npos) << values;
    EXPECT_NEAR(std::stod(values.substr(at, end - at)), value, 1e-4 * value) << values;
    at = end + 1;
  }
  EXPECT_EQ(at, values.size());
  for (const char* unknown : {"Envelop-hill.txt", "Envelop-tsai-wu.csv", "single-angle:",
                              "readout:", "readout:abc", "readout:1,2", "svg", ""}) {
    EXPECT_FALSE(session.text(unknown)) << unknown;
  }
}

TEST(PageSession, TheCsvFollowsEachGoodStateOnly) {
  PageSession session;
  ASSERT_TRUE(session.set_state(kState).empty());
  const std::string first = session.text("envelope.csv").value_or("");
  ASSERT_TRUE(session.set_state(kOtherState).empty());
  const std::string second = session.text("envelope.csv").value_or("");
  EXPECT_NE(first, second);
  PageSession fresh;
  ASSERT_TRUE(fresh.set_state(kOtherState).empty());
  EXPECT_EQ(second, fresh.text("envelope.csv"));

  // A refused state: its refusals, and the texts of the state before.
  const std::string svg = session.text("figure").value_or("");
  const std::vector<FieldRefusal> refusals = session.set_state(
      "strengths=1500,1200,40,0,70&criterion=&envelope=shear&angle=1&stress=1,2,3");
  ASSERT_EQ(refusals.size(), 2U);
  EXPECT_EQ(refusals[0].field, "strengths.4");
  EXPECT_EQ(refusals[1].field, "criterion");
  EXPECT_EQ(session.text("envelope.csv"), second);
  EXPECT_EQ(session.text("figure"), svg);
}

}  // namespace
}  // namespace plyrupt
