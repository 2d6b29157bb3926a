// frmMain as designed.  Positions and sizes are twips, 15 to a pixel.
#include "layout.h"

#include <initializer_list>
#include <string_view>

namespace launcher {

namespace {

// Returns n blank characters; the captions below use such runs to indent each paragraph by four
// and to separate the items of the first.
std::u16string blanks(int n)
{
	return std::u16string(n, u' ');
}

// The pieces one after another.  Each is appended at the end: nothing is
// inserted in front of a string.
std::u16string joined(std::initializer_list<std::u16string_view> pieces)
{
	std::u16string text;
	// Pieces are appended in order into one owned string, so the result keeps nothing of the views
	// it was given.
	for (std::u16string_view piece : pieces)
		text += piece;
	return text;
}

std::u16string quoted(std::u16string_view name)
{
	// Wraps name in ASCII double quotes: u"日常练习系统" becomes the same text with a quote on each
	// side.
	return joined({u"\"", name, u"\""});
}

// Builds the whole design from literals; only frmMain_design calls it, and only on its first call.
FormDesign build()
{
	const FontDesign song{u"宋体", 7.5f};
	// The three package labels beside the buttons use yahei, the four description paragraphs use
	// song.
	const FontDesign yahei{u"微软雅黑", 10.5f};
	// An empty family and zero points: the control takes the window's default font, 宋体 at 9
	// points.
	const FontDesign none{};
	using C = Control;
	using K = Kind;

	// The views handed to joined point into temporaries such as blanks(4); these live until the
	// full expression ends, after joined has copied them.
	const std::u16string paragraph1 = joined({blanks(4), u"一、", quoted(u"日常练习系统"), u"包含：",
	    blanks(32), u"（1）笔试系统：提供笔试练习的实战环境和训练机会，是考试复习笔试的良好工具；",
	    blanks(38), u"（2）上机系统：模拟正式考试系统基本环境，题量充足、自动组卷和自动评分等；",
	    blanks(40), u"（3）辅助功能：主要功能是方便读者使用本软件。"});
	// Paragraphs two to four share one shape: four blanks, the ordinal, the quoted system name,
	// then the description.
	const std::u16string paragraph2 = joined({blanks(4), u"二、", quoted(u"考试模拟系统"),
	    u"提供与正式考试系统基本相同环境，模拟逼真、题量充足，自动组卷和评分等功能。"});
	const std::u16string paragraph3 = joined({blanks(4), u"三、", quoted(u"全套历年真卷"),
	    u"汇编自2005年以来全部历年试卷，可方便阅读、打印。"});
	const std::u16string paragraph4 = joined({blanks(4), u"四、", quoted(u"音、视频课堂"),
	    u"由各科名师针对考试要点视频点评，供考生有针对性地学习上机操作。"});
	// The maker's help lines; the address and number are placeholders.
	const std::u16string help1 = joined({blanks(4), u"1.在线帮助：www.arvenstart.example"});
	const std::u16string help2 = joined({blanks(4), u"2.读者服务电话：000-0000-0000"});

	// Label3 sets its text colour to black, the other labels take the
	// platform's control-text colour, which was black where the form was
	// drawn: every label is drawn black.
	return FormDesign{
	    u"Qendrix等考系列软件K27", 9000, 6750, "Background.jpg", "Setup.ico",
	    FontDesign{u"宋体", 9},
	    {
		{C::Image1, "Image1", K::Image, -1, 8100, 60, 315, 315, {}, none, false, "MainMin1.jpg"},
		{C::QuitPic, "QuitPic", K::Image, -1, 8550, 60, 315, 315, {}, none, false, "MainMax1.jpg"},
		{C::Image5, "Image5", K::Image, -1, 6720, 1760, 480, 480, {}, none, false, "FeaturePapers.gif"},
		{C::Image4, "Image4", K::Image, -1, 7680, 1760, 480, 480, {}, none, false, "FeatureLessons.gif"},
		{C::Image3, "Image3", K::Image, -1, 4800, 1760, 480, 480, {}, none, false, "FeaturePractice.gif"},
		{C::Image2, "Image2", K::Image, -1, 5760, 1760, 480, 480, {}, none, false, "FeatureExam.gif"},
		{C::Label15, "Label15", K::Label, -1, 4500, 4180, 4215, 375, paragraph3, song},
		{C::Label14, "Label14", K::Label, -1, 4500, 4600, 4215, 375, paragraph4, song},
		{C::Label13, "Label13", K::Label, -1, 4500, 2740, 4215, 1000, paragraph1, song},
		{C::Label12, "Label12", K::Label, -1, 4500, 3760, 4215, 375, paragraph2, song},
		{C::LabWLSJ, "LabWLSJ", K::Label, 0, 1680, 2790, 1260, 300, u"三级网络技术", yahei, true},
		{C::LabACEJ, "LabACEJ", K::Label, 0, 1755, 2310, 1080, 300, u"二级Access", yahei, true},
		{C::LabCCEJ, "LabCCEJ", K::Label, 0, 1800, 1845, 975, 300, u"二级C语言", yahei, true},
		{C::PicWLAN, "PicWLAN", K::Image, 0, 360, 2760, 3885, 390, {}, none, false, "AN41.gif"},
		{C::PicACAN, "PicACAN", K::Image, 0, 360, 2285, 3885, 390, {}, none, false, "AN41.gif"},
		{C::PicCCAN, "PicCCAN", K::Image, 0, 360, 1800, 3885, 390, {}, none, false, "AN41.gif"},
		{C::Label7, "Label7", K::Label, -1, 4560, 5480, 4500, 225, u"安装遇阻，获得帮助：", none},
		{C::Label8, "Label8", K::Label, -1, 4560, 5715, 4215, 375, help1, none},
		{C::Label9, "Label9", K::Label, -1, 4560, 6140, 4215, 375, help2, none},
		{C::Label3, "Label3", K::Label, -1, 5760, 2260, 615, 375, u"考试模拟系统", none},
		{C::Label4, "Label4", K::Label, -1, 4800, 2260, 615, 375, u"日常练习系统", none},
		{C::Label5, "Label5", K::Label, -1, 7680, 2260, 615, 375, u"音、视频课堂", none},
		{C::Label6, "Label6", K::Label, -1, 6720, 2260, 615, 375, u"全套历年试卷", none},
	    }};
}

} // namespace

// Callers may keep the reference: the design is never rebuilt or changed.
const FormDesign &frmMain_design()
{
	// Initialised on the first call only; every later call returns a reference to this same
	// object, which lives until the program ends.
	static const FormDesign design = build();
	return design;
}

} // namespace launcher
