/*
 * Holds the shop's catalogue of pens and effects to its rules from two sides. The shipped folder
 * must load and give the facts the shop builds on, while hand-written JSON texts, one fault
 * apiece, must be refused. Load and Parse both hand back a Result, so a refusal is judged by its
 * error message.
 */
#include <gtest/gtest.h>

#include "shop/ShopCatalogue.h"

namespace inkleap {
namespace {

TEST(ShopCatalogue, TheShippedCatalogueLoads) {
  Result<ShopCatalogue> shipped = ShopCatalogue::Load(ShopCatalogue::DefaultFolder());
  ASSERT_TRUE(shipped) << shipped.ErrorMessage();
  // Stops the test before entry 0 of either list is read.
  ASSERT_GE(shipped->pens.size(), 2u);
  ASSERT_GE(shipped->effects.size(), 2u);
  EXPECT_EQ(shipped->pens[0].coinPrice, 0);
  EXPECT_EQ(shipped->effects[0].coinPrice, 0);
  // Every pen but the first lays something over its strokes, and no two pens look alike.
  for (size_t i = 1; i < shipped->pens.size(); ++i) {
    EXPECT_FALSE(shipped->pens[i].layers.empty()) << shipped->pens[i].name;
    // With j below i each pair is compared once, pen 0 included.
    for (size_t j = 0; j < i; ++j) EXPECT_NE(shipped->pens[i].layers, shipped->pens[j].layers) << i << " " << j;
  }
}

TEST(ShopCatalogue, RefusesAFileThatBreaksARuleAndNamesIt) {
  const std::string pen0 = R"({"id":0,"name":"Felt-tip","icon":"pen","price":0})";
  const std::string effect0 = R"({"id":0,"name":"No trail","icon":"effect","price":0,"color":"#FFFFFF"})";
  // The text passed in follows the valid entry 0 directly, so it must begin with its own comma, or
  // be empty.
  auto pens = [&](const std::string& more) { return "{\"pens\":[" + pen0 + more + "]}"; };
  auto effects = [&](const std::string& more) { return "{\"effects\":[" + effect0 + more + "]}"; };
  const std::string goodPens = pens("");
  const std::string goodEffects = effects("");
  // Proves the two base texts valid, so a refusal below comes from what a case changes.
  ASSERT_TRUE(ShopCatalogue::Parse(goodPens, goodEffects));
  // In the layer case the edge lies at 0.3 + 0.6 / 2 = 0.6 of the stroke's width from its middle,
  // beyond the half width of 0.5.
  const struct {
    std::string pens, effects;
    const char* fault;
  } cases[] = {
      {"{\"pens\":[]}", goodEffects, "1 to 32 entries"},
      {R"({"pens":[{"id":0,"name":"A","icon":"pen","price":5}]})", goodEffects, "pen 0 is every player's"},
      {pens(R"(,{"id":2,"name":"B","icon":"pen_1","price":5})"), goodEffects, "pen 1: \"id\""},
      {pens(R"(,{"id":1,"name":"B","icon":"../x","price":5})"), goodEffects, "pen 1: \"icon\""},
      {pens(R"(,{"id":1,"name":"B","icon":"pen_1","price":-3})"), goodEffects, "pen 1: \"price\""},
      {pens(R"(,{"id":1,"name":"B","icon":"pen_1","price":5,"layers":[{"width":0.6,"offset":0.3,"shade":0.2}]})"),
       goodEffects, "stay inside the stroke"},
      {goodPens, R"({"effects":[{"id":0,"name":"A","icon":"effect","price":0,"color":"#FFFFFF","trail":{}}]})",
       "effect 0 is no trail"},
      {goodPens, effects(R"(,{"id":1,"name":"B","icon":"star","price":5,"color":"#FFFFFF"})"), "\"trail\""},
      {goodPens, effects(R"(,{"id":1,"name":"B","icon":"star","price":5,"color":"#FFFFFF","trail":{"shape":"blob","rate":5}})"),
       "\"shape\""},
      {goodPens, effects(R"(,{"id":1,"name":"B","icon":"star","price":5,"color":"#FFFFFF","trail":{"shape":"star","rate":900}})"),
       "\"rate\""},
  };
  for (const auto& c : cases) {
    Result<ShopCatalogue> parsed = ShopCatalogue::Parse(c.pens, c.effects);
    ASSERT_FALSE(parsed) << c.pens << " " << c.effects;
    // A fragment is enough: it shows which rule fired without fixing the whole wording.
    EXPECT_NE(parsed.ErrorMessage().find(c.fault), std::string::npos) << parsed.ErrorMessage();
  }
}

}  // namespace
}  // namespace inkleap
