// The files the launcher uses at run time, in the image folder beside it,
// each as the fixed name that the form joins to the launcher's folder.
// This is the one list of them: the build reads it to copy and install the
// files (CMakeLists.txt), and the tests take them from the built folder.
#pragma once

namespace launcher::image {

// The package buttons' faces: normal, hover, pressed.
inline constexpr char16_t AN41[] = u"\\image\\AN41.gif";
inline constexpr char16_t AN42[] = u"\\image\\AN42.gif";
inline constexpr char16_t AN43[] = u"\\image\\AN43.gif";

// The minimise image: normal, hover, pressed.
inline constexpr char16_t MainMin1[] = u"\\image\\MainMin1.jpg";
inline constexpr char16_t MainMin2[] = u"\\image\\MainMin2.jpg";
inline constexpr char16_t MainMin3[] = u"\\image\\MainMin3.jpg";

// The quit image: normal, hover, pressed.
inline constexpr char16_t MainMax1[] = u"\\image\\MainMax1.jpg";
inline constexpr char16_t MainMax2[] = u"\\image\\MainMax2.jpg";
inline constexpr char16_t MainMax3[] = u"\\image\\MainMax3.jpg";

// The installers of the three training packages.
inline constexpr char16_t PKGSETA[] = u"\\image\\PKGSETA.DLL";	// level-two Access
inline constexpr char16_t PKGSETB[] = u"\\image\\PKGSETB.DLL";	// level-two C
inline constexpr char16_t PKGSETC[] = u"\\image\\PKGSETC.DLL";	// level-three networking

} // namespace launcher::image
