#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string_view>

#include "form_fixture.h"
#include "screw_conveyors/screw_conveyor_form.h"

namespace zedezuva {
namespace {

using testing::Messages;
using testing::Texts;

const Texts kMaterials = {"Kuru kum",
                          "Kuru kil, küçük parçalı",
                          "Çakıl",
                          "Kuru toprak",
                          "Döküm kumu,sallanmış",
                          "Kül,kuru",
                          "Kireçtaşı, küçük parçalı",
                          "Kok",
                          "Buğday unu",
                          "Tane Yulaf",
                          "Hızar talaşı",
                          "Buğday",
                          "Demir cevheri",
                          "Kömür,tuvenan",
                          "Kırma taş",
                          "Çimento"};
const Texts kSizes = {"160, DIN 15262", "200, DIN 15262", "250, DIN 15262", "315, DIN 15262",  "400, DIN 15262",
                      "500, DIN 15262", "630, DIN 15262", "800, DIN 15262", "1000, DIN 15262", "Other"};

// "Kuru kum", 160 mm, L 10 m, ß 0, φ 25, n 100, i 1, SF 1,2, η 0,9.
struct ScrewForm : testing::FormFixture<ScrewConveyorForm> {
    void fillExample() {
        type("Text1", "10");
        type("Text4", "100");
    }
    void giveCapacity(const std::string& q) {
        click("Option1");
        type("Text3", q);
    }
    Texts results() const { return texts({"Text3", "Text4", "Text5", "Text7"}); }
};

TEST_F(ScrewForm, OpensWithItsDesignState) {
    EXPECT_EQ(form().caption(), "DORVAK ZEDEZUVA - Helezon Götürücüler");
    EXPECT_EQ(form().widthTwips(), 10185);
    EXPECT_EQ(form().heightTwips(), 5955);
    EXPECT_EQ(p.focused(), "Form13.Combo1");
    EXPECT_EQ(form().control("Combo1").items, kMaterials);
    EXPECT_EQ(form().control("Combo3").items, kSizes);
    const std::pair<const char*, const char*> defaults[] = {
        {"Combo1", "Kuru kum"}, {"Combo3", "160, DIN 15262"},
        {"Text10", "160"},      {"Text9", "160"},
        {"Text1", ""},          {"Text2", "0"},
        {"Text11", "25"},       {"Text4", ""},
        {"Text3", ""},          {"Text6", "1"},
        {"Text8", "1,2"},       {"Text12", "0,9"},
        {"Text5", ""},          {"Text7", ""},
    };
    for (const auto& [name, value] : defaults) EXPECT_EQ(text(name), value) << name;
    EXPECT_TRUE(form().control("Option2").value);
    EXPECT_FALSE(form().control("Option1").value);
    for (const char* name : {"Text10", "Text9", "Command6", "Text3"}) {
        EXPECT_FALSE(form().control(name).enabled) << name;
        EXPECT_EQ(form().control(name).background, Background::LightGrey) << name;
    }
    for (const char* name : {"Text4", "Command4", "Command5", "Command7", "Command8"}) {
        EXPECT_TRUE(form().control(name).enabled) << name;
    }
    // Red results that the user may still type into.
    for (const char* name : {"Text5", "Text7"}) {
        EXPECT_EQ(form().control(name).style, ControlStyle::Result) << name;
        EXPECT_FALSE(form().control(name).locked) << name;
        EXPECT_EQ(form().control(name).background, Background::Neutral) << name;
    }
    EXPECT_EQ(form().uygdrive(), form().uygpath().substr(0, 2));
}

TEST_F(ScrewForm, EveryControlIsAnnouncedByItsRow) {
    const std::pair<const char*, const char*> named[] = {
        {"Combo1", "Malzeme"},
        {"Combo3", "Helezon çapı D[mm]"},
        {"Text10", "Helezon çapı D[mm]"},
        {"Text9", "Helezon adımı S [mm]"},
        {"Command6", "Helezon adımı S [mm]"},
        {"Command8", "Helezon adımı S [mm] Bilgi"},
        {"Text1", "Helezon uzunluğu L [m]"},
        {"Text2", "Götürücünün  eğim açısı ß [degree]"},
        {"Text11", "Yükleme verimi %"},
        {"Command5", "Yükleme verimi %"},
        {"Command7", "Yükleme verimi % Bilgi"},
        {"Text4", "Helezon devri n [d/d]"},
        {"Command4", "Devir seçimi"},
        {"Option2", "Helezon devri n [d/d]"},
        {"Text3", "Kapasite [ton/saat]"},
        {"Option1", "Kapasite [ton/saat]"},
        {"Text6", "Tahrik sistemi ile helezon mili arasındaki tahvil"},
        {"Text8", "Emniyet katsayısı"},
        {"Text12", "Tahrik verimi"},
        {"Text5", "Gerekli güç [kW]"},
        {"Text7", "Gerekli devir [d/d]"},
        {"Command1", "Hesapla"},
        {"Command2", "Seç"},
        {"Command3", "Ana menü"},
    };
    // The order of the table is the tab order.
    std::vector<std::string> order;
    for (const auto& c : form().controls()) {
        if (c->kind != ControlKind::Label && c->kind != ControlKind::PictureBox) order.push_back(c->name);
    }
    ASSERT_EQ(order.size(), std::size(named));
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto& [name, announced] = named[i];
        EXPECT_EQ(order[i], name);
        const Control& c = form().control(name);
        const std::string spoken = !c.accessibleName.empty() ? c.accessibleName
                                   : !c.buddy.empty()        ? form().control(c.buddy).caption
                                                             : c.caption;
        EXPECT_EQ(spoken, announced) << name;
    }
    EXPECT_EQ(form().control("Label1").caption, "Helezon Götürücüler");
    EXPECT_EQ(form().control("Label15").caption,
              "Not: Tane büyüklüğü, helezon kanadı ile dış cidar arasında sıkışmayacak kadar küçük kabul ediliyor. "
              "Sıkışmalar yok kabul ediliyor.");
}

TEST_F(ScrewForm, PickingAScrewSizeWritesItsDiameterAndPitch) {
    const std::pair<const char*, const char*> written[] = {
        {"160", "160"}, {"200", "200"}, {"250", "250"}, {"315", "300"},  {"400", "355"},
        {"500", "400"}, {"630", "450"}, {"800", "500"}, {"1000", "560"},
    };
    for (int i = 8; i >= 0; --i) {
        choose("Combo3", i);
        EXPECT_EQ(text("Text10"), written[i].first);
        EXPECT_EQ(text("Text9"), written[i].second);
        for (const char* name : {"Text10", "Text9", "Command6"}) {
            EXPECT_FALSE(form().control(name).enabled) << name;
            EXPECT_EQ(form().control(name).background, Background::LightGrey) << name;
        }
        EXPECT_EQ(form().control("Combo3").fontName, "Türkçe");
    }
    EXPECT_EQ(p.focused(), "Form13.Combo1");

    choose("Combo3", 9);
    EXPECT_EQ(text("Text10"), "");
    EXPECT_EQ(text("Text9"), "");
    EXPECT_EQ(p.focused(), "Form13.Text10");
    for (const char* name : {"Text10", "Text9", "Command6"}) {
        EXPECT_TRUE(form().control(name).enabled) << name;
        EXPECT_EQ(form().control(name).background, Background::Window) << name;
    }

    // Typing an item's text runs none of this.
    type("Text10", "333");
    type("Combo3", "200, DIN 15262");
    EXPECT_EQ(text("Text10"), "333");
    EXPECT_TRUE(form().control("Text10").enabled);
}

TEST_F(ScrewForm, OptionsSwitchWhichOfSpeedAndCapacityIsGiven) {
    type("Text4", "100");
    click("Option1");
    EXPECT_TRUE(form().control("Text3").enabled);
    EXPECT_EQ(form().control("Text3").background, Background::Window);
    for (const char* name : {"Text4", "Command4"}) {
        EXPECT_FALSE(form().control(name).enabled) << name;
        EXPECT_EQ(form().control(name).background, Background::LightGrey) << name;
    }
    type("Text3", "7,4");
    click("Option2");
    EXPECT_FALSE(form().control("Option1").value);
    EXPECT_FALSE(form().control("Text3").enabled);
    EXPECT_EQ(form().control("Text3").background, Background::LightGrey);
    for (const char* name : {"Text4", "Command4"}) {
        EXPECT_TRUE(form().control(name).enabled) << name;
        EXPECT_EQ(form().control(name).background, Background::Window) << name;
    }
    EXPECT_EQ(text("Text4"), "100");
    EXPECT_EQ(text("Text3"), "7,4");
}

TEST_F(ScrewForm, SpeedGivenAndCapacityGivenWorkedExamples) {
    fillExample();
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(results(), (Texts{"7,4", "100", "1,052", "100"}));

    // The computed speed 100,29 is shown whole but warned about, and the
    // required speed comes from the unrounded speed: 2 · 100,29 = 200,59.
    giveCapacity("7,4");
    type("Text6", "2");
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Daha düşük helezon devri önerilir !"});
    EXPECT_EQ(results(), (Texts{"7,4", "100", "1,055", "201"}));
    EXPECT_FALSE(form().control("Text4").enabled);
}

TEST_F(ScrewForm, WholeSpeedsRoundHalfToEven) {
    fillExample();
    const std::pair<const char*, const char*> cases[] = {{"100,5", "100"}, {"101,5", "102"}, {"99,49", "99"}};
    for (const auto& [typed, shown] : cases) {
        type("Text4", typed);
        calculate();
        messages();
        EXPECT_EQ(text("Text7"), shown) << typed;
    }
}

TEST_F(ScrewForm, WarningsFollowTheResultsInOrder) {
    fillExample();
    type("Text11", "50");
    type("Text4", "101");
    calculate();
    EXPECT_EQ(messages(),
              (Messages{"Uyarı: Yükleme verimi çok yüksek seçilmiş!", "Uyarı: Daha düşük helezon devri önerilir !"}));
    EXPECT_EQ(text("Text3"), "14,9");
    EXPECT_EQ(text("Text7"), "101");

    type("Text11", "49,99");
    type("Text4", "100");
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(text("Text3"), "14,8");
}

TEST_F(ScrewForm, InclinationAndDiameterBandsReachTheResults) {
    struct Case {
        const char* beta;
        const char* diameter;
        const char* speed;
        Texts results;
        Messages warnings;
    };
    const Case cases[] = {
        {"2,5", "160", "100", {"7,4", "100", "1,063", "100"}, {}},
        {"2,51", "160", "100", {"6,6", "100", "0,957", "100"}, {}},
        {"90", "160", "100", {"3,7", "100", "0,657", "100"}, {}},
        {"0", "80", "105", {"1", "105", "0,138", "105"}, {}},
        {"0", "125", "101", {"3,6", "101", "0,507", "101"}, {"Uyarı: Daha düşük helezon devri önerilir !"}},
        {"0", "550", "51", {"152,8", "51", "21,79", "51"}, {"Uyarı: Daha düşük helezon devri önerilir !"}},
    };
    choose("Combo3", 9);
    for (const Case& c : cases) {
        type("Text10", c.diameter);
        type("Text9", c.diameter);
        type("Text1", "10");
        type("Text2", c.beta);
        type("Text4", c.speed);
        calculate();
        EXPECT_EQ(messages(), c.warnings) << c.beta << " " << c.diameter;
        EXPECT_EQ(results(), c.results) << c.beta << " " << c.diameter;
    }
}

TEST_F(ScrewForm, EachFieldIsRefusedInOrderWithItsMessage) {
    const testing::Refusal refusals[] = {
        {"Text10", "", "D Çapı sayısal bir değer olmalı!"},
        {"Text10", "abc", "D Çapı sayısal bir değer olmalı!"},
        {"Text10", ",5", "D Çapı sayısal bir değer olmalı!"},
        {"Text10", "1.60", "Lütfen . yerine , kullanın."},
        {"Text10", "79,99", "D Çapı pozitif ve 80mm den büyük olmalı!"},
        {"Text9", "x", "S Adımı sayısal bir değer olmalı!"},
        {"Text9", "0", "S Adımı pozitif bir değer olmalı!"},
        {"Text1", "", "L Uzunluğu sayısal bir değer olmalı!"},
        {"Text1", "1.5", "Lütfen . yerine , kullanın."},
        {"Text1", "0", "L uzunluğu pozitif bir sayı olmalı!"},
        {"Text2", "a", "Eğim açısı sayısal bir sayı olmalı!"},
        {"Text2", "-0,01", "Eğim açısı 0-90 derece arasında olmalı!"},
        {"Text2", "90,01", "Eğim açısı 0-90 derece arasında olmalı!"},
        {"Text11", "", "Efficiency must be a numerical value !"},
        {"Text11", "0", "Verim 100 den küçük pozitif bir sayı olmalı!"},
        {"Text11", "100,01", "Verim 100 den küçük pozitif bir sayı olmalı!"},
        {"Text4", "hızlı", "Devir sayısal bir değer olmalı!"},
        {"Text4", "0", "Hız pozitif bir değer olmalı!"},
        {"Text6", "", "Tahvil oranı sayısal bir değer olmalı !"},
        {"Text6", "-1", "Tahvil oranı pozitif bir değer olmalı !"},
        {"Text8", "?", "Emniyet katsayısı sayısal bir değer olmalı!"},
        {"Text8", "0", "Emniyet katsayısı pozitif bir değer olmalı!"},
        {"Text12", "", "Efficiency must be a numerical value !"},
        {"Text12", "0.9", "Lütfen . yerine , kullanın."},
        {"Text12", "1,01", "Verim 1'den küçük pozitif bir sayı olmalı!"},
        {"Text12", "0", "Verim 1'den küçük pozitif bir sayı olmalı!"},
    };
    // A diameter, pitch or length that is no number is emptied; every other
    // refused text stays as typed.
    const std::set<std::string_view> emptying = {"D Çapı sayısal bir değer olmalı!",
                                                 "S Adımı sayısal bir değer olmalı!",
                                                 "L Uzunluğu sayısal bir değer olmalı!"};
    auto fillValid = [this] {
        const std::pair<const char*, const char*> valid[] = {
            {"Text10", "160"}, {"Text9", "160"}, {"Text1", "10"},  {"Text2", "0"},    {"Text11", "25"},
            {"Text4", "100"},  {"Text6", "1"},   {"Text8", "1,2"}, {"Text12", "0,9"},
        };
        for (const auto& [name, value] : valid) type(name, value);
    };
    // A later field is broken too: only the first refusal is reported.
    auto breakLater = [this](const testing::Refusal& r) {
        if (std::string(r.field) != "Text12") type("Text12", "2");
    };
    choose("Combo3", 9);
    fillValid();
    calculate();
    ASSERT_EQ(texts({"Text3", "Text5", "Text7"}), (Texts{"7,4", "1,052", "100"}));
    expectRefusedInOrder(refusals, fillValid, breakLater, {"Text3", "Text5", "Text7"}, "Command1",
                         [&](const testing::Refusal& r) {
                             EXPECT_EQ(text(r.field), emptying.contains(r.message) ? "" : r.text) << r.field;
                         });
}

TEST_F(ScrewForm, EdgeValuesAreAccepted) {
    choose("Combo3", 9);
    const std::pair<const char*, const char*> edges[] = {
        {"Text10", "80"},
        {"Text2", "90"},
        {"Text11", "100"},
        {"Text12", "1"},
    };
    for (const auto& [field, value] : edges) {
        type("Text10", "160");
        type("Text9", "160");
        type("Text1", "10");
        type("Text2", "0");
        type("Text11", "25");
        type("Text4", "1");
        type("Text12", "0,9");
        type(field, value);
        calculate();
        for (const std::string& m : messages()) EXPECT_EQ(m.find("Uyarı: Yükleme"), 0u) << field << ": " << m;
        EXPECT_NE(text("Text5"), "") << field;
        type("Text5", "");
    }
}

TEST_F(ScrewForm, OnlyTheGivenOneOfSpeedAndCapacityIsRead) {
    fillExample();
    type("Text3", "not read");
    calculate();
    EXPECT_EQ(messages(), Messages{});
    giveCapacity("");
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Kapasite sayısal bir değer olmalı!"});
    EXPECT_EQ(p.focused(), "Form13.Text3");
    type("Text3", "0");
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Kapasite pozitif bir değer olmalı!"});
}

TEST_F(ScrewForm, ListTextsThatAreNoItemsAreRefusedAndReset) {
    fillExample();
    calculate();
    p.app.takeFocusRequest();
    type("Combo1", "kuru kum");
    type("Combo3", "Other ");
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Lütfen geçerli bir malzeme seçiniz!"});
    EXPECT_EQ(text("Combo1"), "Kuru kum");
    EXPECT_EQ(form().control("Combo1").listIndex, 0);
    EXPECT_EQ(p.focused(), "");

    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Lütfen geçerli bir helezon çapı seçiniz!"});
    EXPECT_EQ(text("Combo3"), "160, DIN 15262");
    EXPECT_EQ(p.focused(), "");
    EXPECT_EQ(form().control("Combo1").fontName, "");
}

TEST_F(ScrewForm, ResettingTheSizeLeavesDiameterAndPitchAlone) {
    choose("Combo3", 9);
    type("Text10", "250");
    type("Text9", "200");
    type("Combo3", "250");
    fillExample();
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Lütfen geçerli bir helezon çapı seçiniz!"});
    EXPECT_EQ(text("Combo3"), "160, DIN 15262");
    EXPECT_EQ(text("Text10"), "250");
    EXPECT_EQ(text("Text9"), "200");
    EXPECT_TRUE(form().control("Text10").enabled);
}

TEST_F(ScrewForm, TypedSizeComputesWithTheDiameterShown) {
    fillExample();
    type("Combo3", "200, DIN 15262");
    calculate();
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(text("Text10"), "160");
    EXPECT_EQ(text("Text3"), "7,4");
}

TEST_F(ScrewForm, TypedMaterialItemComputesWithThatMaterial) {
    fillExample();
    type("Combo1", "Buğday");
    calculate();
    EXPECT_EQ(messages(), Messages{});
    // γ 7,5 instead of 15 halves the flow; λ 2,5 instead of 4.
    EXPECT_EQ(text("Text3"), "3,7");
    EXPECT_EQ(text("Text5"), "0,329");
}

TEST_F(ScrewForm, AbsurdEntriesShowNoInfinity) {
    // Flow and length of about 10^300 each make a power beyond any double.
    fillExample();
    type("Text4", std::string(300, '9'));
    type("Text1", std::string(300, '9'));
    type("Text6", std::string(20, '9'));
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Daha düşük helezon devri önerilir !"});
    EXPECT_EQ(text("Text3"), "7,37841321100917E+298");
    EXPECT_EQ(text("Text5"), "---");
    EXPECT_EQ(text("Text7"), "---");

    giveCapacity(std::string(308, '9'));
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: Daha düşük helezon devri önerilir !"});
    EXPECT_EQ(text("Text4"), "---");
    EXPECT_EQ(text("Text7"), "---");
}

TEST_F(ScrewForm, RefusedDisabledFieldLeavesTheFocusWhereItIs) {
    fillExample();
    p.app.takeFocusRequest();
    form().control("Text9").text = "";
    calculate();
    EXPECT_EQ(messages(), Messages{"Uyarı: S Adımı sayısal bir değer olmalı!"});
    EXPECT_EQ(p.focused(), "");
}

TEST_F(ScrewForm, PitchProposal) {
    struct Case {
        const char* diameter;
        int material;
        const char* pitch;
    };
    const Case cases[] = {
        {"250", 11, "250"},   {"250", 0, "200"},    {"300", 11, "240"},     {"312,5", 3, "250"},
        {"312,5", 11, "250"}, {"256,25", 0, "205"}, {"250,5", 11, "250,5"}, {"80", 15, "64"},
    };
    choose("Combo3", 9);
    for (const Case& c : cases) {
        choose("Combo1", c.material);
        type("Text10", c.diameter);
        click("Command6");
        EXPECT_EQ(messages(), Messages{}) << c.diameter;
        EXPECT_EQ(text("Text9"), c.pitch) << c.diameter << " " << c.material;
    }
    // The material is not checked: a typed text counts as not abrasive.
    type("Combo1", "kuru kum");
    type("Text10", "250");
    click("Command6");
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(text("Text9"), "250");
    EXPECT_EQ(text("Combo1"), "kuru kum");
}

TEST_F(ScrewForm, PitchProposalRefusals) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "Helezon çapı D, sayısal bir değer olmalı!"},
        {"2.5", "Lütfen . yerine , kullanın."},
        {"79,99", "Helezon çapı D, pozitif bir değer olmalı!"},
    };
    choose("Combo3", 9);
    type("Text9", "123");
    for (const auto& [typed, message] : cases) {
        type("Text10", typed);
        click("Command6");
        EXPECT_EQ(messages(), Messages{std::string("Uyarı: ") + message});
        EXPECT_EQ(p.focused(), "Form13.Text10");
        EXPECT_EQ(text("Text10"), typed);
        EXPECT_EQ(text("Text9"), "123");
    }
}

TEST_F(ScrewForm, LoadingProposalAndInformation) {
    const std::pair<int, const char*> cases[] = {{0, "25"}, {1, "32"}, {2, "13"}, {8, "40"}, {15, "32"}};
    for (const auto& [material, proposal] : cases) {
        choose("Combo1", material);
        click("Command5");
        EXPECT_EQ(text("Text11"), proposal) << material;
    }
    type("Combo1", "çimento");
    click("Command5");
    EXPECT_EQ(messages(), Messages{"Uyarı: Lütfen geçerli bir malzeme seçiniz!"});
    EXPECT_EQ(text("Combo1"), "Kuru kum");
    EXPECT_EQ(text("Text11"), "32");

    click("Command8");
    click("Command7");
    EXPECT_EQ(messages(), (Messages{"Uyarı: Genel uygulamalarda S, D'ye eşit alınır,\n"
                                    "yavaş akışlı veya aşındırıcı malzemeler için 0,8 x D önerilir. \n"
                                    "Program 300mm'nin üzeri helezon çapları için S=0,8 x D kabul etmektedir.",
                                    "Uyarı: Yavaş akışlı aşındırıcı malzemeler;0,125\n"
                                    "Yavaş aşışlı orta aşındırıcı malzemeler; 0,25\n"
                                    "Yüksek hızlı aşındırıcı malzemeler; 0,32 \n"
                                    "Yüksek hızlı aşındırıcı olmayan malzemeler; 0,40 "}));
}

TEST(ScrewFormNavigation, SelectFallsBackToTheLocatorAndMainMenuStartsAfresh) {
    testing::TempFolder work;
    testing::CurrentFolder current(work.path());
    testing::Program p;
    p.app.setCatalogueFolder(work.path() / "no catalogue here");
    Form* screw = &p.open<ScrewConveyorForm>();
    p.app.typeText(*screw, "Text1", "10");
    p.app.click(*screw, "Command2");
    ASSERT_NE(p.app.find("Form10"), nullptr);
    EXPECT_TRUE(p.app.find("Form10")->visible());
    EXPECT_TRUE(screw->enabled());

    p.app.click(*screw, "Command3");
    EXPECT_EQ(p.loaded(), std::vector<std::string>{"Form2"});
    screw = &p.open<ScrewConveyorForm>();
    EXPECT_EQ(screw->control("Text1").text, "");
}

TEST(ScrewFormPictures, IllustrationAndIconsComeFromBesideTheProgramFirst) {
    testing::TempFolder program;
    testing::TempFolder work;
    for (const auto* folder : {&program, &work}) {
        for (const char* name :
             {"helezon.jpg", "helezon_adim.png", "helezon_bilgi.png", "helezon_verim.png", "helezon_devir.png"}) {
            std::ofstream(folder->path() / name) << "x";
        }
    }
    testing::CurrentFolder current(work.path());
    testing::Program p(program.path().string());
    Form& form = p.open<ScrewConveyorForm>();
    const std::pair<const char*, const char*> pictures[] = {
        {"Picture1", "helezon.jpg"},       {"Command6", "helezon_adim.png"},  {"Command8", "helezon_bilgi.png"},
        {"Command5", "helezon_verim.png"}, {"Command7", "helezon_bilgi.png"}, {"Command4", "helezon_devir.png"},
    };
    for (const auto& [control, file] : pictures) {
        EXPECT_EQ(form.control(control).picture, (program.path() / file).string()) << control;
    }
}

TEST(ScrewFormPictures, WorkingFolderServesOnlyWhenTheProgramHasNoCopyAndMissingOnesStopNothing) {
    testing::TempFolder program;
    testing::TempFolder work;
    std::ofstream(work.path() / "helezon.jpg") << "x";
    testing::CurrentFolder current(work.path());
    testing::Program p(program.path().string());
    Form& form = p.open<ScrewConveyorForm>();
    EXPECT_EQ(form.control("Picture1").picture, (work.path() / "helezon.jpg").string());
    EXPECT_EQ(form.control("Command4").picture, "");
}

}  // namespace
}  // namespace zedezuva
