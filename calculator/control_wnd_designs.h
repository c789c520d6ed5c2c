// The designs of the main window and of its 33 controls, each built once.
#pragma once

#include <string>

namespace ControlWndDesigns {

// Each design comes back as a const reference, so callers read it in place without owning or
// copying it and cannot change it.
const std::string& Window();

// One function per control of the main window, named after that control, each giving only that
// control's design.
const std::string& n2text();
const std::string& rfld();
const std::string& GroupBox2();
const std::string& m2fld();
const std::string& sd2fld();
const std::string& n2fld();
const std::string& StaticText3();
const std::string& StaticText4();
const std::string& Sep2();
const std::string& rtext();
const std::string& GroupBox1();
const std::string& m1fld();
const std::string& sd1fld();
const std::string& n1fld();
const std::string& StaticText1();
const std::string& StaticText2();
const std::string& StaticText7();
const std::string& Sep1();
const std::string& HarnetTitle();
const std::string& CalcBtn();
const std::string& ClearBtn();
const std::string& copyright();
const std::string& tfld();
const std::string& pfld();
const std::string& dtail();
const std::string& IBtn();
const std::string& RBtn();
const std::string& typeBox();
const std::string& ttext();
const std::string& dfFld();
const std::string& dfText();
const std::string& StaticText5();
const std::string& PushButton1();

}  // namespace ControlWndDesigns
