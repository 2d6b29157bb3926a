// The design of frmMain: the window and its 23 controls with their
// positions, sizes, captions, fonts and design-time pictures.
#pragma once

#include "platform.h"

#include <string>
#include <vector>

namespace launcher {

struct FontDesign {
	std::u16string family;	// empty: the window's default font
	float points = 0;
};

enum class Kind { Image, Label };

struct ControlDesign {
	Control id;
	const char *name;
	Kind kind;
	int16_t index;		// 0 for the one element of a control array, else -1
	int left, top, width, height;	// twips
	std::u16string caption;	// labels
	FontDesign font;
	bool autosize = false;	// a label sized to its caption on one line
	const char *picture = nullptr;	// design-time picture of an image
};

struct FormDesign {
	std::u16string caption;
	int width, height;	// client area, twips
	const char *background;
	const char *icon;
	FontDesign font;	// the window's default font
	std::vector<ControlDesign> controls;	// front to back
};

// Built once, on first use.
const FormDesign &frmMain_design();

} // namespace launcher
