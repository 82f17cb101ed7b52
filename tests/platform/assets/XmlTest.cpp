/*
 * Checks the XML reader and writer: what is kept and how it is laid out on writing, and which
 * texts are refused.
 */
#include <gtest/gtest.h>

#include "platform/assets/Xml.h"

namespace qb {
namespace {

TEST(Xml, WritesBackWithoutDeclarationOrComments) {
    const auto xml = parseXml(asBytes(
        "\xEF\xBB\xBF<?xml version='1.0'?>\n<!-- c --><A><B  x = '1'\n y='&lt;'/><C>é</C></A>\n"));
    ASSERT_TRUE(xml) << xml.error();
    EXPECT_EQ(xmlText(**xml), "<A>\n  <B x=\"1\" y=\"&lt;\" />\n  <C>é</C>\n</A>\n");
}

TEST(Xml, RefusesWhatIsNotOneSaneElement) {
    // Tags nested 100,000 deep are well formed, but they must be refused as an error and not
    // exhaust the stack.
    std::string deep;
    for (const char* tag : {"<A>", "</A>"}) {
        for (int i = 0; i < 100'000; ++i) deep += tag;
    }
    for (const std::string_view text :
         {"", "words", "<A>", "<A></B>", "<A/><B/>", "words<A/>", "<A/>words", deep.c_str()}) {
        EXPECT_FALSE(parseXml(asBytes(text))) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace qb
