// The handlers of frmMain against the recording platform.
#include "fake_platform.h"
#include "frmMain.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace launcher;
using Log = std::vector<std::string>;

namespace {

struct Form : ::testing::Test {
	FakePlatform platform;
	frmMain form{platform};

	void raise(Control c, Event e, int16_t index = -1, int16_t button = vbLeftButton,
	    int16_t shift = 0, float x = 100, float y = 100)
	{
		raise_event(platform, form, EventArgs{c, e, index, button, shift, x, y});
	}
	void move_over_background() { raise(Control::Form, Event::MouseMove, -1, 0, 0, 3000, 5000); }
};

std::string pic(const char *file)
{
	return std::string("/opt/disc\\image\\") + file;
}

} // namespace

TEST_F(Form, LoadClearsHoverFlagAndTouchesNothing)
{
	form.HoverFlag = 1;
	raise(Control::Form, Event::Load);
	EXPECT_EQ(form.HoverFlag, 0);
	EXPECT_TRUE(platform.log.empty());
}

// Each mouse handler of the title images and the package buttons loads its
// file anew and shows it; which button or shift key makes no difference.
TEST_F(Form, MouseHandlersShowTheirPicture)
{
	struct Case {
		Control control;
		int16_t index;
		Event event;
		const char *file;
		const char *shows;
		bool sets_flag;
	} cases[] = {
	    {Control::Image1, -1, Event::MouseDown, "MainMin3.jpg", "Image1", false},
	    {Control::Image1, -1, Event::MouseMove, "MainMin2.jpg", "Image1", false},
	    {Control::Image1, -1, Event::MouseUp, "MainMin1.jpg", "Image1", false},
	    {Control::QuitPic, -1, Event::MouseDown, "MainMax3.jpg", "QuitPic", true},
	    {Control::QuitPic, -1, Event::MouseMove, "MainMax2.jpg", "QuitPic", true},
	    {Control::QuitPic, -1, Event::MouseUp, "MainMax1.jpg", "QuitPic", true},
	    {Control::PicCCAN, 0, Event::MouseDown, "AN43.gif", "PicCCAN(0)", false},
	    {Control::PicCCAN, 0, Event::MouseMove, "AN42.gif", "PicCCAN(0)", true},
	    {Control::PicCCAN, 0, Event::MouseUp, "AN41.gif", "PicCCAN(0)", false},
	    {Control::PicACAN, 0, Event::MouseDown, "AN43.gif", "PicACAN(0)", false},
	    {Control::PicACAN, 0, Event::MouseMove, "AN42.gif", "PicACAN(0)", true},
	    {Control::PicACAN, 0, Event::MouseUp, "AN41.gif", "PicACAN(0)", false},
	    {Control::PicWLAN, 0, Event::MouseDown, "AN43.gif", "PicWLAN(0)", false},
	    {Control::PicWLAN, 0, Event::MouseMove, "AN42.gif", "PicWLAN(0)", true},
	    {Control::PicWLAN, 0, Event::MouseUp, "AN41.gif", "PicWLAN(0)", false},
	};
	const int16_t buttons[][2] = {{vbLeftButton, 0}, {vbRightButton, vbShiftMask},
	    {vbMiddleButton, vbCtrlMask | vbAltMask}, {0, 0}};
	for (const Case &c : cases) {
		for (auto [button, shift] : buttons) {
			SCOPED_TRACE(std::string(c.shows) + " " + c.file + " button " + std::to_string(button));
			platform.log.clear();
			form.HoverFlag = 0;
			raise(c.control, c.event, c.index, button, shift, 7, 9);
			EXPECT_EQ(platform.log, (Log{"LoadPicture " + pic(c.file),
			    std::string("Picture ") + c.shows + " " + pic(c.file)}));
			EXPECT_EQ(form.HoverFlag, c.sets_flag ? 1 : 0);
			// A set flag stays set.
			form.HoverFlag = 1;
			raise(c.control, c.event, c.index, button, shift, 7, 9);
			EXPECT_EQ(form.HoverFlag, 1);
		}
	}
}

// Back on the background: the buttons are reset only while the flag is
// exactly 1, then the two title images always.
TEST_F(Form, BackgroundMoveResetsButtonsOnlyAfterAHover)
{
	const Log titles = {"LoadPicture " + pic("MainMin1.jpg"), "Picture Image1 " + pic("MainMin1.jpg"),
	    "LoadPicture " + pic("MainMax1.jpg"), "Picture QuitPic " + pic("MainMax1.jpg")};
	Log buttons;
	for (const char *b : {"PicCCAN", "PicACAN", "PicWLAN"}) {
		buttons.push_back("LoadPicture " + pic("AN41.gif"));
		buttons.push_back(std::string("Picture ") + b + "(0) " + pic("AN41.gif"));
	}
	Log both = buttons;
	both.insert(both.end(), titles.begin(), titles.end());

	struct Case {
		int16_t flag_before;
		const Log &expected;
		int16_t flag_after;
	} cases[] = {{0, titles, 0}, {1, both, 0}, {2, titles, 2}, {-1, titles, -1}};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.flag_before);
		platform.log.clear();
		form.HoverFlag = c.flag_before;
		move_over_background();
		EXPECT_EQ(platform.log, c.expected);
		EXPECT_EQ(form.HoverFlag, c.flag_after);
	}
}

TEST_F(Form, HoverFlagFollowsThePointer)
{
	raise(Control::Form, Event::Load);
	raise(Control::Image1, Event::MouseMove);	// the minimise image leaves it
	EXPECT_EQ(form.HoverFlag, 0);
	raise(Control::QuitPic, Event::MouseMove);	// the quit image sets it
	EXPECT_EQ(form.HoverFlag, 1);
	move_over_background();
	EXPECT_EQ(form.HoverFlag, 0);
	EXPECT_EQ(std::count(platform.log.begin(), platform.log.end(), "LoadPicture " + pic("AN41.gif")), 3);

	// From one button to another with no background move between: both
	// keep the hover face, the next background move resets all three.
	platform.log.clear();
	raise(Control::PicCCAN, Event::MouseMove, 0);
	raise(Control::PicACAN, Event::MouseMove, 0);
	EXPECT_EQ(form.HoverFlag, 1);
	EXPECT_EQ(platform.log.size(), 4u);

	// The captions lie in front of the buttons and take only clicks.
	form.HoverFlag = 0;
	platform.log.clear();
	for (Control label : {Control::LabCCEJ, Control::LabACEJ, Control::LabWLSJ})
		for (Event e : {Event::MouseDown, Event::MouseMove, Event::MouseUp})
			raise(label, e, 0);
	// Nor do the feature icons and the other labels handle anything.
	for (Control c : {Control::Image2, Control::Image5, Control::Label3, Control::Label13, Control::Label9})
		for (Event e : {Event::MouseDown, Event::MouseMove, Event::MouseUp, Event::Click})
			raise(c, e);
	EXPECT_TRUE(platform.log.empty());
	EXPECT_EQ(form.HoverFlag, 0);
}

TEST_F(Form, TitleImageClicks)
{
	form.HoverFlag = 1;
	raise(Control::Image1, Event::Click);
	EXPECT_EQ(platform.log, (Log{"WindowState 1"}));
	EXPECT_EQ(form.HoverFlag, 1);

	platform.log.clear();
	raise(Control::QuitPic, Event::Click);
	EXPECT_EQ(platform.log, (Log{"End"}));
}

// A press on the top tenth of the bare background drags the window, with
// any button and shift keys; the boundary itself does not.
TEST_F(Form, PressInTheTopBandDragsTheWindow)
{
	const Log drag = {"ReleaseCapture", "SendMessageA 42 161 2 0"};
	struct Case {
		float scale_height;
		float y;
		int16_t button, shift;
		bool drags;
	} cases[] = {
	    {6750, 660, vbLeftButton, 0, true},
	    {6750, 0, vbRightButton, vbShiftMask, true},
	    {6750, 674.9f, vbMiddleButton, vbCtrlMask, true},
	    {6750, 675, vbLeftButton, 0, false},
	    {6750, 5000, vbLeftButton, 0, false},
	    {4500, 449, vbLeftButton, 0, true},
	    {4500, 450, vbLeftButton, 0, false},
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.y);
		platform.log.clear();
		platform.scale_height = c.scale_height;
		form.HoverFlag = 1;
		raise(Control::Form, Event::MouseDown, -1, c.button, c.shift, 4000, c.y);
		EXPECT_EQ(platform.log, c.drags ? drag : Log{});
		EXPECT_EQ(form.HoverFlag, 1);
	}
}

// Each button and its caption: the notice, its package's installer
// minimised, the end; whatever index the click carries.  The notice is
// three lines joined by a bare line feed.
TEST_F(Form, ClickStartsThePackagesInstaller)
{
	const std::u16string title = u"软件使用提示";
	const std::u16string text =
	    u"如果您机器上没有安装“.NET FrameWork2.0”，请安装\n"
	    u"（安装光盘Res文件夹下的“dotnetfxcn.exe”即可），\n"
	    u"否则不能正常运行模拟软件！";
	struct Case {
		Control control;
		const char *installer;
	} cases[] = {
	    {Control::PicCCAN, "PKGSETB.DLL"}, {Control::LabCCEJ, "PKGSETB.DLL"},
	    {Control::PicACAN, "PKGSETA.DLL"}, {Control::LabACEJ, "PKGSETA.DLL"},
	    {Control::PicWLAN, "PKGSETC.DLL"}, {Control::LabWLSJ, "PKGSETC.DLL"},
	};
	for (const Case &c : cases) {
		for (int16_t index : {0, 3, -7}) {
			SCOPED_TRACE(std::string(c.installer) + " index " + std::to_string(index));
			platform.log.clear();
			platform.prompt.clear();
			form.HoverFlag = 1;
			raise(c.control, Event::Click, index);
			EXPECT_EQ(platform.log, (Log{"MsgBox 64",
			    "Shell /opt/disc\\image\\" + std::string(c.installer) + " 2", "End"}));
			EXPECT_EQ(platform.prompt, text);
			EXPECT_EQ(platform.title, title);
			EXPECT_EQ(form.HoverFlag, 1);
		}
	}
}

// The folder is joined as it stands: at the root, with blanks, in Chinese.
TEST_F(Form, PathsJoinTheLaunchersFolderAsItStands)
{
	const char16_t *folders[] = {u"/", u"/media/cdrom/等考 光盘", u"/home/a b;c'd"};
	for (const char16_t *folder : folders) {
		platform.app_path = folder;
		platform.log.clear();
		raise(Control::LabCCEJ, Event::Click, 0);
		raise(Control::Image1, Event::MouseMove);
		EXPECT_EQ(platform.log[1], "Shell " + utf8(folder) + "\\image\\PKGSETB.DLL 2");
		EXPECT_EQ(platform.log[3], "LoadPicture " + utf8(folder) + "\\image\\MainMin2.jpg");
	}
}

// An untrapped failure stops the handler where it failed, keeps what was
// done before, reports it and ends the launcher.
TEST_F(Form, FailureStopsTheHandlerThenEnds)
{
	platform.missing = {u"/opt/disc\\image\\AN42.gif"};
	raise(Control::PicCCAN, Event::MouseMove, 0);
	EXPECT_EQ(platform.log, (Log{"LoadPicture " + pic("AN42.gif"), "MsgBox 16", "End"}));
	EXPECT_EQ(platform.prompt, u"cannot load /opt/disc\\image\\AN42.gif");
	EXPECT_EQ(form.HoverFlag, 0);

	platform.log.clear();
	platform.missing = {u"/opt/disc\\image\\MainMax2.jpg"};
	raise(Control::QuitPic, Event::MouseMove);
	EXPECT_EQ(platform.log, (Log{"LoadPicture " + pic("MainMax2.jpg"), "MsgBox 16", "End"}));
	EXPECT_EQ(form.HoverFlag, 0);

	// The buttons and the minimise image were restored before the quit
	// image's picture failed.
	platform.log.clear();
	platform.missing = {u"/opt/disc\\image\\MainMax1.jpg"};
	form.HoverFlag = 1;
	move_over_background();
	EXPECT_EQ(platform.log.size(), 11u);
	EXPECT_EQ(platform.log[7], "Picture Image1 " + pic("MainMin1.jpg"));
	EXPECT_EQ(platform.log[8], "LoadPicture " + pic("MainMax1.jpg"));
	EXPECT_EQ(platform.log[9], "MsgBox 16");
	EXPECT_EQ(platform.log[10], "End");
	EXPECT_EQ(form.HoverFlag, 0);

	// A missing installer: the notice first, then the error, then the end.
	platform.log.clear();
	platform.missing = {u"/opt/disc\\image\\PKGSETA.DLL"};
	raise(Control::LabACEJ, Event::Click, 0);
	EXPECT_EQ(platform.log, (Log{"MsgBox 64", "Shell /opt/disc\\image\\PKGSETA.DLL 2", "MsgBox 16", "End"}));
	EXPECT_EQ(platform.prompt, u"cannot start /opt/disc\\image\\PKGSETA.DLL");
}
