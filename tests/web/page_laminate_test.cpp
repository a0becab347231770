// The page's laminate view in-process: its fields refused one by one, the
// texts it shows worked out by hand for one ply, its downloads byte for byte
// what plyrupt-calc and plyrupt-plot write for the same input, and the
// last-ply failure worked out in steps.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calc_command.h"
#include "plot/plot_command.h"
#include "temp_folder.h"
#include "web/page_session.h"

namespace plyrupt {
namespace {

// One 0-degree ply 1 thick under nx = 100: sigma1 = 100, so maximum stress
// and Tsai-Hill fail at 1500/100 = 15; Tsai-Wu at the root of
// R^2/180 - R/60 = 1 (F1 = 1/1500 - 1/1200, F11 = 1/(1500*1200)), also 15.
constexpr const char* kOnePly =
    "view=laminate&layup=[0]&stiffness=100000,10000,5000,0.3&strengths=1500,1200,40,200,70"
    "&ply-thickness=1&load=100,0,0,0,0,0&lang=en";

std::vector<std::string> fields_of(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(PageLaminate, OnePlyWorkedByHand) {
  PageSession session;
  ASSERT_TRUE(session.set_state(kOnePly).empty());
  const std::vector<std::string> plies = lines_of(session.text("laminate-plies").value_or(""));
  ASSERT_EQ(plies.size(), 1u);
  const std::vector<std::string> ply = fields_of(plies[0]);
  ASSERT_EQ(ply.size(), 13u);
  EXPECT_EQ(ply[0], "1");
  EXPECT_EQ(ply[1], "0");
  EXPECT_EQ(ply[2], "-0.5");
  EXPECT_EQ(ply[3], "0.5");
  for (std::size_t c = 0; c < 3; ++c) {
    EXPECT_NEAR(std::stod(ply[4 + 3 * c]), 15.0, 1e-12) << c;
    EXPECT_EQ(ply[6 + 3 * c], "fibre-tension") << c;
  }
  const std::vector<std::string> first = lines_of(session.text("laminate-first-ply").value_or(""));
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(fields_of(first[0])[0], "max-stress");
  EXPECT_EQ(fields_of(first[2])[0], "tsai-wu");
  EXPECT_EQ(fields_of(first[1])[2], "1");

  // Direction 0 is a unit nx: R = 1500 by every criterion; 90 degrees a
  // unit ny: 40 by maximum stress. 89.6 is nearest to 90 of the 360.
  const std::vector<std::string> along_x =
      lines_of(session.text("laminate-readout:0").value_or(""));
  ASSERT_EQ(along_x.size(), 3u);
  EXPECT_NEAR(std::stod(fields_of(along_x[0])[5]), 1500.0, 1e-9);
  const std::vector<std::string> along_y =
      fields_of(lines_of(session.text("laminate-readout:89.6").value_or("")).at(0));
  EXPECT_EQ(along_y[1], "first-ply");
  EXPECT_EQ(along_y[2], "90");
  EXPECT_NEAR(std::stod(along_y[5]), 40.0, 1e-9);
  EXPECT_EQ(along_y[8], "matrix-tension");
  EXPECT_EQ(session.text("laminate-readout:-270"), session.text("laminate-readout:90"));
  EXPECT_FALSE(session.text("laminate-readout:north"));

  const std::string figure = session.text("laminate-figure").value_or("");
  for (const char* part : {"data-plot-left=", "data-x-min=", "data-directions=\"360\"",
                           "class=\"load-ray\"", "class=\"load-point\""}) {
    EXPECT_NE(figure.find(part), std::string::npos) << part;
  }
  const std::string download = session.text("laminate-envelope.svg").value_or("");
  EXPECT_EQ(download.find("data-plot-left"), std::string::npos);
  EXPECT_EQ(download.find("load-point"), std::string::npos);
  // The single-ply texts are not those of a laminate state.
  EXPECT_FALSE(session.text("envelope.csv"));
}

// Read a number attribute of the figure's root element, or of the load
// point's circle.
double attribute(const std::string& svg, const std::string& name) {
  const std::size_t at = svg.find(" " + name + "=\"");
  EXPECT_NE(at, std::string::npos) << name;
  return std::stod(svg.substr(at + name.size() + 3));
}

// In the plane of the average stresses the load is marked at N/h: a ply 2
// thick under nx = 100, ny = -60 is at sx = 50, sy = -30.
TEST(PageLaminate, TheLoadIsMarkedInThePlanesOwnComponents) {
  PageSession session;
  ASSERT_TRUE(session
                  .set_state("view=laminate&layup=[0]&stiffness=100000,10000,5000,0.3"
                             "&strengths=1500,1200,40,200,70&ply-thickness=2"
                             "&load=100,-60,0,0,0,0&laminate-envelope=sx,sy")
                  .empty());
  const std::string figure = session.text("laminate-figure").value_or("");
  const double left = attribute(figure, "data-plot-left");
  const double right = attribute(figure, "data-plot-right");
  const double top = attribute(figure, "data-plot-top");
  const double bottom = attribute(figure, "data-plot-bottom");
  const double low = attribute(figure, "data-x-min");
  const double high = attribute(figure, "data-x-max");
  const std::string point = figure.substr(figure.find("class=\"load-point\""));
  EXPECT_NEAR(attribute(point, "cx"), left + (50.0 - low) / (high - low) * (right - left), 0.01);
  EXPECT_NEAR(attribute(point, "cy"), bottom - (-30.0 - low) / (high - low) * (bottom - top), 0.01);
}

TEST(PageLaminate, EachWrongFieldIsRefusedOnItsOwn) {
  const std::string kRest =
      "&stiffness=100000,10000,5000,0.3&strengths=1500,1200,40,200,70&ply-thickness=1"
      "&load=100,0,0,0,0,0";
  const struct {
    std::string state;
    std::vector<std::string> fields;
  } kCases[] = {
      {"view=laminate&layup=[0/4x]" + kRest, {"layup"}},
      {"view=laminate&layup=[0]&stiffness=100000,10000,0,0.3&strengths=1500,1200,40,200,70"
       "&ply-thickness=1&load=100,0,0,0,0,0",
       {"stiffness.3"}},
      {"view=laminate&layup=[0]&stiffness=100000,10000,5000,0.3&strengths=1500,1200,-4,200,70"
       "&ply-thickness=1&load=100,0,0,0,0,0",
       {"strengths.3"}},
      {"view=laminate&layup=[0]&stiffness=1000,100000,5000,0.3&strengths=1500,1200,40,200,70"
       "&ply-thickness=1&load=100,0,0,0,0,0",
       {"stiffness.4"}},
      {"view=laminate&layup=[0/9O]&stiffness=1,2,x,4&strengths=1500,1200,40,200,70"
       "&ply-thickness=0&load=1,a,0,0,0,0,0&temperature-change=hot",
       {"layup", "stiffness.3", "ply-thickness", "load", "temperature-change"}},
      {"view=laminate&layup=[0]" + kRest + "&load=1,a,0,0,0,1e999", {"load.2", "load.6"}},
      {"view=laminate&layup=[0]&material=as4-3501-6" + kRest, {"material"}},
      {"view=laminate&layup=[0]&material=balsa&ply-thickness=1&load=1,0,0,0,0,0", {"material"}},
      {"view=laminate&layup=[0]" + kRest + "&laminate-envelope=nx,sx", {"laminate-envelope"}},
      {"view=laminate&layup=[0]" + kRest + "&axes=both&lang=fr", {"axes", "lang"}},
      {"view=plate", {"view"}},
      // The page works out every ply at each keystroke: a thousand plies at
      // most, whatever plyrupt-calc takes.
      {"view=laminate&layup=[0_1001]" + kRest, {"layup"}},
  };
  for (const auto& c : kCases) {
    const PageStateReading reading = read_page_state(c.state);
    EXPECT_FALSE(reading.laminate) << c.state;
    std::vector<std::string> fields;
    for (const FieldRefusal& r : reading.refusals) fields.push_back(r.field);
    EXPECT_EQ(fields, c.fields) << c.state;
  }
  const PageStateReading thousand = read_page_state("view=laminate&layup=[0/90]250s" + kRest);
  EXPECT_TRUE(thousand.laminate);
  EXPECT_EQ(read_page_state("view=laminate&layup=[0_100000]" + kRest).refusals.at(0).refusal.fault,
            "too-large");
  // The layup's refusal says where it went wrong.
  const PageStateReading layup = read_page_state("view=laminate&layup=[0/4x]" + kRest);
  ASSERT_FALSE(layup.refusals.empty());
  EXPECT_NE(layup.refusals[0].refusal.reason.find("column 5"), std::string::npos)
      << layup.refusals[0].refusal.reason;

  // A refused state leaves the one held.
  PageSession session;
  ASSERT_TRUE(session.set_state(kOnePly).empty());
  const std::optional<std::string> plies = session.text("laminate-plies");
  EXPECT_EQ(session.set_state("view=laminate&layup=[0/4x]" + kRest).size(), 1u);
  EXPECT_EQ(session.text("laminate-plies"), plies);
}

// A '+' in a layup is itself, encoded or not; elsewhere it is a blank.
TEST(PageLaminate, PlusInTheLayupIsAPlus) {
  for (const char* layup : {"[+-45]s", "[%2B-45]s", "%5B%2B-45%5Ds"}) {
    PageSession session;
    ASSERT_TRUE(session
                    .set_state(std::string("view=laminate&layup=") + layup +
                               "&material=as4-3501-6&ply-thickness=0.125&load=1,0,0,0,0,0"
                               "&load-units=N+per+mm")
                    .empty())
        << layup;
    const std::vector<std::string> plies = lines_of(session.text("laminate-plies").value_or(""));
    ASSERT_EQ(plies.size(), 4u) << layup;
    EXPECT_EQ(fields_of(plies[0])[1], "45");
    EXPECT_EQ(fields_of(plies[1])[1], "-45");
    EXPECT_NE(session.text("laminate.json").value_or("").find("\"layup\":\"[+-45]s\""),
              std::string::npos)
        << layup;
    EXPECT_NE(session.text("laminate-envelope.svg").value_or("").find("(N per mm)"),
              std::string::npos);
  }
}

std::string calc(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(run_calc_command(arguments, out, err), 0) << err.str();
  return out.str();
}

std::string plot(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(run_plot_command(arguments, out, err), 0) << err.str();
  return out.str();
}

void put(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The downloads are what the programs write for the same words, before and
// after the last-ply failure, which the page works out piece by piece.
TEST(PageLaminate, DownloadsAreTheProgramsBytes) {
  const struct {
    std::string state;
    std::vector<std::string> laminate;  // plyrupt-calc's words of the same laminate
    std::string load;
    std::string plane;
    std::vector<std::string> figure;    // plyrupt-plot's words for the envelope
    std::vector<std::string> stresses;  // and for the stresses through the thickness
    bool laminate_axes;
  } kCases[] = {
      {"view=laminate&layup=%5B0%2F45%2F-45%2F90%5Ds&material=as4-3501-6&ply-thickness=0.1375"
       "&load=110,-20,5,0,0,0&lang=en&units=MPa&load-units=N%2Fmm",
       {"--layup", "[0/45/-45/90]s", "--material", "as4-3501-6", "--ply-thickness", "0.1375"},
       "110,-20,5,0,0,0",
       "nx,ny",
       {"--lang=en", "--units=N/mm"},
       {"--lang=en", "--units=MPa"},
       false},
      {"view=laminate&layup=[0/90]&stiffness=140000,9000,4600,0.32&strengths=2000,1500,50,250,80"
       "&ply-thickness=0.2&load=0,0,0,5,-2,1&laminate-envelope=mx,mxy&axes=laminate",
       {"--layup", "[0/90]", "--stiffness", "140000,9000,4600,0.32", "--strengths",
        "2000,1500,50,250,80", "--ply-thickness", "0.2"},
       "0,0,0,5,-2,1",
       "mx,mxy",
       {"--lang=es"},
       {"--lang=es"},
       true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.state);
    test::InTempFolder folder;
    PageSession session;
    ASSERT_TRUE(session.set_state(c.state).empty());
    for (const bool last_ply : {false, true}) {
      SCOPED_TRACE(last_ply ? "last-ply" : "first-ply");
      if (last_ply) {
        ASSERT_EQ(session.text("last-ply-start"), "0/1080");
        EXPECT_FALSE(session.text("laminate-last-ply"));
        std::string progress;
        for (int step = 0; step < 200 && progress != "1080/1080"; ++step) {
          progress = session.text("last-ply-step").value_or("");
        }
        ASSERT_EQ(progress, "1080/1080");
        EXPECT_TRUE(session.text("laminate-last-ply"));
      }
      std::vector<std::string> options = c.laminate;
      options.insert(options.end(), {"--criterion", "all"});
      if (last_ply) options.push_back("--last-ply");
      std::vector<std::string> json = options;
      json.insert(json.end(), {"--load", c.load, "--format", "json"});
      EXPECT_EQ(session.text("laminate.json"), calc(json));
      std::vector<std::string> envelope = options;
      envelope.insert(envelope.end(), {"--laminate-envelope", c.plane, "--format", "csv"});
      const std::string csv = calc(envelope);
      EXPECT_EQ(session.text("laminate-envelope.csv"), csv);
      put("laminate-envelope.csv", csv);
      std::vector<std::string> figure = c.figure;
      figure.insert(figure.end(), {"--output=-", "laminate-envelope.csv"});
      EXPECT_EQ(session.text("laminate-envelope.svg"), plot(figure));
    }
    std::vector<std::string> thickness = c.laminate;
    thickness.insert(thickness.end(), {"--load", c.load, "--through-thickness"});
    put("through-thickness.csv", calc(thickness));
    std::vector<std::string> figure = c.stresses;
    figure.insert(figure.end(), {c.laminate_axes ? "--axes=laminate" : "--axes=material",
                                 "--output=-", "through-thickness.csv"});
    EXPECT_EQ(session.text("through-thickness.svg"), plot(figure));
    EXPECT_EQ(session.text("through-thickness-figure"), session.text("through-thickness.svg"));
  }
}

// The last-ply rule is for mechanical loads: with a temperature change the
// engine refuses it, and the page says so; a new state drops what was done.
TEST(PageLaminate, LastPlyRefusedWithATemperatureChangeAndDroppedByANewState) {
  PageSession session;
  ASSERT_TRUE(session.set_state(std::string(kOnePly) + "&temperature-change=-100").empty());
  const std::string refused = session.text("last-ply-start").value_or("");
  EXPECT_EQ(refused.rfind("refused\t", 0), 0u) << refused;
  EXPECT_NE(refused.find("temperature"), std::string::npos) << refused;
  EXPECT_FALSE(session.text("last-ply-step"));

  ASSERT_TRUE(session.set_state(kOnePly).empty());
  ASSERT_EQ(session.text("last-ply-start"), "0/1080");
  EXPECT_EQ(session.text("last-ply-step"), "12/1080");
  ASSERT_TRUE(session.set_state(kOnePly).empty());
  EXPECT_FALSE(session.text("last-ply-step"));
  EXPECT_EQ(session.text("laminate-envelope.csv").value_or("").find("last-ply"), std::string::npos);
}

}  // namespace
}  // namespace plyrupt
