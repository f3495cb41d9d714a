/*
 * Checks the screw conveyor form apart from its calculation: the texts, enable states and colours
 * it opens with, the tab order and the row label each control is announced by, what choosing a
 * size or switching the speed/capacity option changes, the pitch and loading proposal buttons with
 * their refusals, the information buttons, navigation to other forms and the folders pictures are
 * read from. Most tests use the ScrewForm fixture; the navigation and picture tests build a
 * Program in temporary folders so that the program folder and the current folder can differ.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "screw_fixture.h"

namespace zedezuva {
namespace {

using testing::Messages;
using testing::ScrewForm;
using testing::Texts;

// Index order matters: tests choose materials by position, for example 0 for Kuru kum, 11 for
// Buğday and 15 for Çimento.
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
// Index 9, "Other", is the only size that leaves diameter and pitch free to type.
const Texts kSizes = {"160, DIN 15262", "200, DIN 15262", "250, DIN 15262", "315, DIN 15262",  "400, DIN 15262",
                      "500, DIN 15262", "630, DIN 15262", "800, DIN 15262", "1000, DIN 15262", "Other"};

TEST_F(ScrewForm, OpensWithItsDesignState) {
    EXPECT_EQ(form().caption(), "DORVAK ZEDEZUVA - Helezon Götürücüler");
    // Form sizes are kept in twips.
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
    // At opening a listed size is chosen and speed is given, so diameter, pitch, the pitch button
    // and the capacity field start disabled.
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
    // The drive is the first two characters of the program path.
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
    // Labels and picture boxes take no focus and are left out; the rest must match named exactly,
    // in number and order.
    for (const auto& c : form().controls()) {
        if (c->kind != ControlKind::Label && c->kind != ControlKind::PictureBox) order.push_back(c->name);
    }
    ASSERT_EQ(order.size(), std::size(named));
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto& [name, announced] = named[i];
        EXPECT_EQ(order[i], name);
        const Control& c = form().control(name);
        // The announced text is the accessible name if set, else the caption of the buddy control,
        // else the control's own caption.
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
    // Choosing a listed size does not move focus away from the material list.
    EXPECT_EQ(p.focused(), "Form13.Combo1");

    choose("Combo3", 9);
    EXPECT_EQ(text("Text10"), "");
    EXPECT_EQ(text("Text9"), "");
    // Choosing Other empties diameter and pitch, enables them and moves focus to the diameter.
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
    // Option1 makes capacity the given value: its field opens for typing while the speed field and
    // its button close.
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
    // Switching back keeps both typed texts; only enable states and colours change.
    EXPECT_EQ(text("Text4"), "100");
    EXPECT_EQ(text("Text3"), "7,4");
}

TEST_F(ScrewForm, PitchProposal) {
    struct Case {
        const char* diameter;
        int material;
        const char* pitch;
    };
    // Material indices 0, 3 and 15 are abrasive and 11 is not; 312,5 gives 250 for both kinds
    // because the 0.8 factor applies to either at that size.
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
    // Each refused diameter keeps its typed text, leaves the pitch 123 untouched and takes focus
    // back to the diameter field.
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
    // The proposal depends on the material: 25 for index 0, 32 for 1 and 15, 13 for 2, 40 for 8.
    const std::pair<int, const char*> cases[] = {{0, "25"}, {1, "32"}, {2, "13"}, {8, "40"}, {15, "32"}};
    for (const auto& [material, proposal] : cases) {
        choose("Combo1", material);
        click("Command5");
        EXPECT_EQ(text("Text11"), proposal) << material;
    }
    // A lowercase text matches no item, so the proposal is refused and the material is reset to
    // item 0.
    type("Combo1", "çimento");
    click("Command5");
    EXPECT_EQ(messages(), Messages{"Uyarı: Lütfen geçerli bir malzeme seçiniz!"});
    EXPECT_EQ(text("Combo1"), "Kuru kum");
    // Text11 keeps 32, the proposal for the previously chosen index 15, since the refused click
    // writes nothing.
    EXPECT_EQ(text("Text11"), "32");

    click("Command8");
    click("Command7");
    // Both information texts are queued as warnings in click order and read together.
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
    // The catalogue folder is never created, so Select cannot use it and opens Form10 instead.
    p.app.setCatalogueFolder(work.path() / "no catalogue here");
    Form* screw = &p.open<ScrewConveyorForm>();
    p.app.typeText(*screw, "Text1", "10");
    p.app.click(*screw, "Command2");
    ASSERT_NE(p.app.find("Form10"), nullptr);
    EXPECT_TRUE(p.app.find("Form10")->visible());
    // The screw form stays enabled behind Form10.
    EXPECT_TRUE(screw->enabled());

    p.app.click(*screw, "Command3");
    // Main menu leaves only Form2 loaded, so reopening builds a fresh screw form with an empty
    // length.
    EXPECT_EQ(p.loaded(), std::vector<std::string>{"Form2"});
    screw = &p.open<ScrewConveyorForm>();
    EXPECT_EQ(screw->control("Text1").text, "");
}

TEST(ScrewFormPictures, IllustrationAndIconsComeFromBesideTheProgramFirst) {
    testing::TempFolder program;
    testing::TempFolder work;
    // Both folders hold all five picture files, so the test shows which folder wins.
    for (const auto* folder : {&program, &work}) {
        for (const char* name :
             {"helezon.jpg", "helezon_adim.png", "helezon_bilgi.png", "helezon_verim.png", "helezon_devir.png"}) {
            std::ofstream(folder->path() / name) << "x";
        }
    }
    testing::CurrentFolder current(work.path());
    // The program is given its own folder, which differs from the current working folder.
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
    // Only the working folder has a copy of the illustration, and no folder has the icons.
    std::ofstream(work.path() / "helezon.jpg") << "x";
    testing::CurrentFolder current(work.path());
    testing::Program p(program.path().string());
    Form& form = p.open<ScrewConveyorForm>();
    EXPECT_EQ(form.control("Picture1").picture, (work.path() / "helezon.jpg").string());
    // A missing icon leaves the picture empty and the form still opens.
    EXPECT_EQ(form.control("Command4").picture, "");
}

}  // namespace
}  // namespace zedezuva
