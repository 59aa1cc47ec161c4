/*
 * Checks how widgets keep their values in the preferences store: the key they use, the form each
 * kind is stored in, and what they get back when the key is missing or odd. A test widget takes a
 * type, a kind and an Id, saveValue() writes its currentValue and loadValue() fills it again. The
 * store is a static of UIComponent, so widgets created one after another in a test share it.
 */
#include "KitFixture.h"

#include "ui/UIComponent.h"

namespace morvane::test {
namespace {

// A bare persisted value, as every widget uses it.
struct Value final : UIComponent {
    // Within these tests plain Value is this widget, while UIComponent::Value is the value it
    // holds.
    Value(Type t, TypeValue kind, std::string id) {
        type = t;
        typeValue = kind;
        Id = std::move(id);
    }
};

using PersistedValues = KitFixture;

// The key is the type's number, the Id and the index. The numbers end up in users' files, so
// renumbering the types would cut widgets off from their saved values.
TEST_F(PersistedValues, KeysNameTypeIdAndIndex) {
    EXPECT_EQ(UIComponent::makeKey(UIComponent::Type::toggle, "settings_use_documents_folder2", 0),
              "Component_0_settings_use_documents_folder2_0");
    EXPECT_EQ(UIComponent::makeKey(UIComponent::Type::listbox, "uisettings_orientation", 0),
              "Component_1_uisettings_orientation_0");
    EXPECT_EQ(UIComponent::makeKey(UIComponent::Type::ContainerCollapse, "x", 12), "Component_7_x_12");

    Value v(UIComponent::Type::slider, UIComponent::TypeValue::_float, "brush_size");
    // Loading also leaves the key it used in debug_key_preview.
    v.loadValue(0);
    EXPECT_EQ(v.debug_key_preview, "Component_2_brush_size_0");
}

TEST_F(PersistedValues, EachKindRoundTripsThroughTheStoreFile) {
    struct Row {
        UIComponent::Type type;
        UIComponent::TypeValue kind;
        UIComponent::Value written;
        UIComponent::Value readBack;
    };
    const Row rows[] = {
        {UIComponent::Type::toggle, UIComponent::TypeValue::_int, 1, 1},
        {UIComponent::Type::slider, UIComponent::TypeValue::_float, 0.25f, 0.25f},
        {UIComponent::Type::ContainerCollapse, UIComponent::TypeValue::_bool, true, true},
        {UIComponent::Type::button_group, UIComponent::TypeValue::_string, std::string("0,1,0"), std::string("0,1,0")},
    };
    for (const Row& row : rows) {
        // The rows share the Id "w" and stay apart through their types alone.
        Value v(row.type, row.kind, "w");
        v.currentValue = row.written;
        v.saveValue();
    }
    // A second store on the same file sees just what saveValue() has already flushed to disk.
    PrefStore reread(prefs.file());
    ASSERT_TRUE(reread.load());
    EXPECT_EQ(reread.getInt("Component_0_w_0"), 1);
    EXPECT_EQ(reread.getFloat("Component_2_w_0"), 0.25f);
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(reread.getInt("Component_7_w_0", -1), 1) << "a boolean is stored as the integer 1";
    EXPECT_EQ(reread.getString("Component_3_w_0"), "0,1,0");
    // From here the widgets load what was parsed from the file, not what the writing store still
    // has in memory.
    UIComponent::setStore(&reread);
    for (const Row& row : rows) {
        Value v(row.type, row.kind, "w");
        v.loadValue(0);
        EXPECT_EQ(v.currentValue, row.readBack) << UIComponent::makeKey(row.type, "w", 0);
    }
}

TEST_F(PersistedValues, SameIdSharesPerTypeOnly) {
    Value a(UIComponent::Type::toggle, UIComponent::TypeValue::_int, "shared");
    Value b(UIComponent::Type::toggle, UIComponent::TypeValue::_int, "shared");
    Value other(UIComponent::Type::listbox, UIComponent::TypeValue::_int, "shared");
    a.currentValue = 1;
    a.saveValue();
    b.loadValue(0);
    // The listbox looks under Component_1_shared_0, which nobody wrote, and so ends at 0.
    other.loadValue(0);
    EXPECT_EQ(b.currentValue, UIComponent::Value(1));
    EXPECT_EQ(other.currentValue, UIComponent::Value(0));
}

TEST_F(PersistedValues, MissingKeyGivesTheDefaultAndBooleansNeedExactlyOne) {
    Value section(UIComponent::Type::ContainerCollapse, UIComponent::TypeValue::_bool, "sec");
    section.defaultValue = true;
    section.loadValue(0);
    EXPECT_EQ(section.currentValue, UIComponent::Value(true));
    // The default covers a missing key only. Once a number is there, 1 means true and 2 reads as
    // false, even though the default is true.
    prefs->setInt("Component_7_sec_0", 2);
    section.loadValue(0);
    EXPECT_EQ(section.currentValue, UIComponent::Value(false)) << "a stored 2 reads back as expanded";
}

TEST_F(PersistedValues, EmptyIdNeverWritesNorSaves) {
    int saves = 0;
    // Counts how often the store is about to replace its file, so a save shows even if it would
    // change nothing.
    prefs->setBeforeReplaceHook([&] { ++saves; });
    Value v(UIComponent::Type::toggle, UIComponent::TypeValue::_int, "");
    v.currentValue = 1;
    v.saveValue();
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(std::filesystem::exists(prefs.file()));
    // This is the key that an empty Id would produce.
    EXPECT_FALSE(prefs->hasKey("Component_0__0"));

    Value named(UIComponent::Type::toggle, UIComponent::TypeValue::_int, "x");
    named.currentValue = 1;
    named.saveValue();
    EXPECT_EQ(saves, 1) << "every change of a persisted widget flushes the store";
}

TEST_F(PersistedValues, ValuesConvertBetweenKinds) {
    EXPECT_EQ(UIComponent::asInt(std::string("-7")), -7);
    EXPECT_EQ(UIComponent::asInt(std::string("abc")), 0);
    EXPECT_EQ(UIComponent::asFloat(std::string("2.5")), 2.5f);
    EXPECT_EQ(UIComponent::asString(2.5f), "2.5");
    EXPECT_EQ(UIComponent::asString(true), "1");
    // Plain conversion takes a nonzero number as true, unlike loadValue(), for which a stored 2 is
    // false. Floats lose their fraction, and text that is no number gives 0.
    EXPECT_TRUE(UIComponent::asBool(5));
    EXPECT_EQ(UIComponent::asInt(2.7f), 2);
}

}  // namespace
}  // namespace morvane::test
