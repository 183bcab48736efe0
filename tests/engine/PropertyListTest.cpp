/*
 * Parses one property list, writes it out, parses it again and expects the same values from both,
 * then checks that empty, cut off, foreign, very deeply nested or absent files load as nothing and
 * are logged by name.
 */
#include "engine/io/PropertyList.h"
#include "engine/TestPackage.h"
#include "support/LoggedErrors.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

TEST(PropertyList, SurvivesARoundTripAndForgivesWhatIsAskedOfIt) {
    const auto parsed = parsePropertyList(R"(<plist><dict>
        <key>name</key><string>&lt;猫 &amp; dog&gt;</string> <key>count</key><string>12</string>
        <key>items</key><array><integer>-3</integer><real>0.25</real><true/><false/><dict/></array>
    </dict></plist>)");
    // Read as it was written, and again after writing it out: a flag read the wrong way round would come
    // back right from the trip.
    for (const Value& list : {parsed.value(), parsePropertyList(toPropertyList(parsed.value())).value()}) {
        EXPECT_EQ(list["name"].asString(), "<猫 & dog>");
        EXPECT_EQ(list["count"].asInt(), 12);
        const auto& items = list["items"].asArray();
        ASSERT_EQ(items.size(), 5);
        EXPECT_TRUE(items[0].asInt() == -3 && items[1].asFloat() == 0.25f && items[4].isDictionary());
        EXPECT_THAT(std::get_if<bool>(&items[2].held()), testing::Pointee(true));
        EXPECT_THAT(std::get_if<bool>(&items[3].held()), testing::Pointee(false));
        // Looking into a string or past an absent key gives a value that can be looked into again,
        // so one default at the end is enough.
        EXPECT_EQ(list["name"]["absent"]["deeper"].asInt(7), 7);
    }
}

TEST(PropertyList, OneThatIsMissingOrDamagedIsLoggedByName) {
    TestPackage package;
    LoggedErrors logged;
    std::string deep = "<plist>";
    // All opening tags come before all closing ones, so the arrays nest 100,000 deep in a
    // well-formed list.
    for (const char* tag : {"<array>", "</array>"})
        for (int i = 0; i < 100'000; ++i)
            deep += tag;
    for (const std::string& xml :
         {std::string(), std::string("<plist><dict>"), std::string("<html/>"), deep + "</plist>"}) {
        package.write("bad.plist", xml);
        EXPECT_FALSE(loadPropertyList("bad.plist")) << xml.substr(0, 20);
    }
    EXPECT_FALSE(loadPropertyList("absent/bad.plist"));
    // Four contents and one absent path make five failed loads, with one line for each.
    EXPECT_THAT(logged.lines,
                testing::AllOf(testing::SizeIs(5), testing::Each(testing::HasSubstr("bad.plist"))));
}

} // namespace
