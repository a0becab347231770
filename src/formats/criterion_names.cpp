/*
 * Holds one table with a row for each criterion and answers every lookup by a linear scan of it,
 * by enum value, by menu number or by exact word. The menu, report and envelope layouts stand as
 * separate constant arrays that the rows refer to. All of it is static, so the spans and
 * references handed out stay valid for the whole run.
 */
#include "formats/criterion_names.h"

namespace plyrupt {
namespace {

constexpr LayoutItem kMaxStressMenu[] = {text("   1 = TENSION MAXIMA")};
constexpr LayoutItem kTsaiHillMenu[] = {text("   2 = TSAI-HILL")};
constexpr LayoutItem kTsaiWuMenu[] = {text("   3 = TSAI-WU")};

// The two slashes and the record's end give the name followed by two empty lines.
constexpr LayoutItem kMaxStressReport[] = {text("   CRITERIO DE TENSIONES MAXIMAS"), kSlash,
                                           kSlash};
constexpr LayoutItem kTsaiHillReport[] = {text("   CRITERIO DE FALLO DE TSAI-HILL"), kSlash,
                                          kSlash};
constexpr LayoutItem kTsaiWuReport[] = {text("   CRITERIO DE FALLO DE TSAI-WU"), kSlash, kSlash};

// The leading slash ends a line with nothing on it, which puts the empty line before the text.
constexpr LayoutItem kMaxStressEnvelope[] = {
    kSlash, text(" EL CRITERIO DE FALLO DE TENSION MAXIMA HA SIDO UTILIZADO")};
constexpr LayoutItem kTsaiHillEnvelope[] = {
    kSlash, text(" EL CRITERIO DE FALLO DE TSAI-HILL HA SIDO UTILIZADO")};
constexpr LayoutItem kTsaiWuEnvelope[] = {
    kSlash, text(" EL CRITERIO DE FALLO DE TSAI-WU HA SIDO UTILIZADO")};

// The row order is what all_criterion_names shows, so it must follow the numbers in the menu
// texts.
constexpr CriterionNames kCriteria[] = {
    {Criterion::kMaxStress, "max-stress", "TENSION MAXIMA", kMaxStressMenu, kMaxStressReport,
     kMaxStressEnvelope},
    {Criterion::kTsaiHill, "tsai-hill", "TSAI-HILL", kTsaiHillMenu, kTsaiHillReport,
     kTsaiHillEnvelope},
    {Criterion::kTsaiWu, "tsai-wu", "TSAI-WU", kTsaiWuMenu, kTsaiWuReport, kTsaiWuEnvelope},
};

}  // namespace

std::span<const CriterionNames> all_criterion_names() { return kCriteria; }

const CriterionNames& criterion_names(Criterion criterion) {
  for (const CriterionNames& names : kCriteria) {
    if (names.criterion == criterion) return names;
  }
  return kCriteria[0];  // every Criterion value is in the table
}

std::optional<Criterion> criterion_numbered(int number) {
  for (const CriterionNames& names : kCriteria) {
    // The enum's own value is the menu number, so 2 finds Tsai-Hill wherever its row stands, and 0
    // or 4 finds nothing.
    if (static_cast<int>(names.criterion) == number) return names.criterion;
  }
  return std::nullopt;
}

std::string_view criterion_word(Criterion criterion) { return criterion_names(criterion).word; }

std::optional<Criterion> criterion_from_word(std::string_view word) {
  for (const CriterionNames& names : kCriteria) {
    if (names.word == word) return names.criterion;
  }
  return std::nullopt;
}

}  // namespace plyrupt
