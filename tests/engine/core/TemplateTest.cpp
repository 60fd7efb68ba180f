/*
 * Writes small XML templates to the world's folder and checks what comes out of them: inheritance
 * between templates, clones, and the messages for faulty input. A Lamp component defined here
 * stands for one of a game's own, with two attributes and a reference to a child.
 */
#include "engine/core/CoreTest.h"

namespace VEY {
namespace {

using Templates = CoreTest;

class Lamp : public Component {
public:
    float glow = 0;
    Color tint;
    Ref<Object> wick;

private:
    // The child is looked up by its path below this object, so it must exist by the time of this
    // call; a Lamp without Glass/Wick is a fault.
    void Configure(const Properties& properties) override {
        properties.Read("glow", glow);
        properties.Read("tint", tint);
        wick = Child("Glass/Wick");
    }
};
REGISTER_COMPONENT(Lamp);

constexpr std::string_view kLamp = R"(<Object name="Lamp" size="100px 2">
  <Lamp glow="1" tint="#ff000080"/>
  <Object name="Glass" stretch="x"><Object name="Wick" at="0 1"/></Object>
</Object>)";

// The beacon overrides the glow, puts the inherited wick to sleep by its path and adds a flag.
// Tint, size and wick position come from Lamp, whose own template must stay as it was.
TEST_F(Templates, InheritAndChangeOnlyWhatIsNamed) {
    WriteTemplate("Lamp", kLamp);
    WriteTemplate("Beacon", R"(<Object name="Beacon" from="Lamp">
      <Lamp glow="9"/> <Object name="Glass/Wick" active="false"/> <Object name="Flag"/> </Object>)");

    const Lamp& beacon = Template::Named("Beacon").Instantiate<Lamp>();
    EXPECT_EQ(beacon.glow, 9);
    // The last two digits of the colour are alpha: 0x80 is 128 of 255, about 0.502.
    EXPECT_NEAR(beacon.tint.a, 0.5f, 0.01f);
    EXPECT_EQ(beacon.wick->Path(), "Beacon/Glass/Wick");
    EXPECT_EQ(beacon.wick->LocalPosition(), (Vec2{0, 1}));
    EXPECT_FALSE(beacon.wick->IsActive());
    // Glass stretches over the width of its parent, so it shows that 100px comes to 1.5 units.
    EXPECT_FLOAT_EQ(beacon.Child("Glass").Size().x, 1.5f);
    EXPECT_TRUE(beacon.Self().Find("Flag"));
    EXPECT_EQ(Template::Named("Lamp").Instantiate<Lamp>().glow, 1);
}

TEST_F(Templates, ACloneRefersToItsOwnChildren) {
    WriteTemplate("Lamp", kLamp);
    Object& original = Template::Named("Lamp").Instantiate();
    // Moved after instantiation, so the clone must copy the object as it now is and not as its
    // template says.
    original.Child("Glass/Wick").SetLocalPosition({3, 3});

    const Object& clone = original.Clone();
    EXPECT_EQ(clone.Require<Lamp>().wick, clone.Find("Glass/Wick"));
    EXPECT_EQ(clone.Child("Glass/Wick").LocalPosition(), (Vec2{3, 3}));
}

TEST_F(Templates, FaultsNameTheirFileLineAndCause) {
    WriteTemplate("Lamp", kLamp);
    const std::pair<std::string, std::string> cases[] = {
        {"<Torch/>", "no component <Torch>"},
        {"<Lamp/>", "no child \"Glass/Wick\""},
        {R"(<Object from="Lamp"><Lamp glwo="1"/></Object>)", "no attribute \"glwo\""},
        {R"(<Object from="Lamp"><Lamp tint="red"/></Object>)", "\"red\" is not a colour"},
        {R"(<Object from="Lamp"><Object name="Glass/Wax"/></Object>)", "no inherited child \"Glass/Wax\""},
        {R"(<Object from="Candle"/>)", "no template \"Candle\""},
        {R"(<Object at="1 2 3"/>)", "one or two numbers"},
        {R"(<Object name=>)", "attribute"},
    };
    for (int number = 0; const auto& [xml, cause] : cases) {
        const std::string name = "Bad" + std::to_string(++number);
        // The newline puts the faulty element on the second line, which is why the message is
        // searched for ":2:" after the file name.
        WriteTemplate(name, "<Object name=\"Bad\">\n" + xml + "\n</Object>");
        EXPECT_THAT([&] { Template::Named(name).Check(); },
                    testing::ThrowsMessage<TemplateError>(
                        testing::AllOf(testing::HasSubstr(name + ".xml:2:"), testing::HasSubstr(cause))));
    }
    // A template that contains itself is refused by Named already, without a call to Check.
    WriteTemplate("Ring", R"(<Object name="Ring"><Object from="Ring"/></Object>)");
    EXPECT_THROW(Template::Named("Ring"), TemplateError);
}

}  // namespace
}  // namespace VEY
