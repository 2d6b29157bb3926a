// The real window on Qt's offscreen platform: mouse events change what is
// drawn, and a click on a caption runs the install action.
#include "frmMain.h"
#include "qt_platform.h"
#include "window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

using namespace launcher;

namespace {

const QString image_dir = QStringLiteral(IMAGE_DIR);

struct Box {
	QMessageBox::Icon icon;
	QString title, text;
};

// Pixel positions on the window: a spot of the C button clear of its
// caption, the caption, the minimise image, the bare background.
const QPoint c_button(24 + 6, 120 + 5), c_caption(140, 132), minimise(540 + 5, 4 + 5),
    quit(570 + 5, 4 + 5), background(150, 300);

class RealWindow : public ::testing::Test {
protected:
	QTemporaryDir tmp;
	QString app, marker;
	bool ended = false;
	std::vector<Box> boxes;	// message boxes shown, each closed with Enter
	QTimer answer;
	std::unique_ptr<Window> window;
	std::unique_ptr<QtPlatform> platform;
	std::unique_ptr<frmMain> form;

	void SetUp() override
	{
		// A folder with a blank, Chinese characters and a backslash in its
		// name, holding the image folder as the build lays it out, with
		// installers that record how they were started.
		app = tmp.path() + QStringLiteral("/等考 光盘\\K27");
		marker = tmp.path() + QStringLiteral("/installer-ran");
		ASSERT_TRUE(QDir().mkpath(app + "/image"));
		for (const QString &file : QDir(image_dir).entryList(QDir::Files))
			ASSERT_TRUE(QFile::copy(image_dir + "/" + file, app + "/image/" + file));
		for (const QString &name : QDir(app + "/image").entryList({QStringLiteral("*.DLL")}))
			write_installer(name, true);

		QObject::connect(&answer, &QTimer::timeout, [this] { answer_box(); });
		answer.start(10);
		open(QPoint(0, 0));	// the pointer off the window
	}

	// Starts the launcher anew, the pointer resting at a global position.
	void open(QPoint pointer)
	{
		form.reset();
		platform.reset();
		window.reset();
		QCursor::setPos(pointer);
		window = std::make_unique<Window>(frmMain_design());
		platform = std::make_unique<QtPlatform>(*window, app, [this] { ended = true; });
		form = std::make_unique<frmMain>(*platform);
		platform->start(*form);
	}

	// A test installer: records the path it was started by.
	void write_installer(const QString &name, bool executable)
	{
		QFile f(app + "/image/" + name);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write("#!/bin/sh\nprintf '%s' \"$0\" > '" + QFile::encodeName(marker) + "'\n");
		f.close();
		auto perms = QFile::ReadOwner | QFile::WriteOwner;
		if (executable)
			perms |= QFile::ExeOwner;
		f.setPermissions(perms);
	}

	void answer_box()
	{
		auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
		if (!box || !box->isVisible())
			return;
		boxes.push_back({box->icon(), box->windowTitle(), box->text()});
		QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
		QApplication::sendEvent(box, &press);
	}

	void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton,
	    Qt::MouseButtons held = Qt::NoButton)
	{
		QMouseEvent e(type, at, window->mapToGlobal(at), button, held, Qt::NoModifier);
		QApplication::sendEvent(window.get(), &e);
	}
	void move(QPoint at) { mouse(QEvent::MouseMove, at); }
	void click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
	{
		mouse(QEvent::MouseButtonPress, at, button, button);
		mouse(QEvent::MouseButtonRelease, at, button);
	}

	// Does the window show the picture file at this spot?
	bool shows(QPoint at, const char *file, QPoint corner)
	{
		QImage picture(image_dir + "/" + file);
		QImage shot = window->grab().toImage();
		return shot.pixelColor(at).rgb() == picture.pixelColor(at - corner).rgb();
	}
	bool button_shows(const char *file) { return shows(c_button, file, {24, 120}); }

	// A press at a spot, then a move of the pointer by (40, 30) and the
	// release there: how far the window moved.
	QPoint drag(QPoint from)
	{
		QPoint global = window->mapToGlobal(from) + QPoint(40, 30);
		QApplication::postEvent(window.get(), new QMouseEvent(QEvent::MouseMove, from,
		    global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier));
		QApplication::postEvent(window.get(), new QMouseEvent(QEvent::MouseButtonRelease, from,
		    global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
		QPoint before = window->pos();
		mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
		QApplication::processEvents();
		return window->pos() - before;
	}

	QByteArray installer_ran()
	{
		QElapsedTimer t;
		t.start();
		while (!QFile::exists(marker) && t.elapsed() < 5000)
			QThread::msleep(20);
		QThread::msleep(50);
		QFile f(marker);
		return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
	}
};

} // namespace

TEST_F(RealWindow, IsTheDesignedBorderlessWindowCentred)
{
	EXPECT_EQ(window->size(), QSize(600, 450));
	EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
	EXPECT_EQ(window->windowTitle(), QStringLiteral("Qendrix等考系列软件K27"));
	EXPECT_EQ(window->frameGeometry().center(),
	    QGuiApplication::primaryScreen()->availableGeometry().center());
	QList<QSize> icon = window->windowIcon().availableSizes();
	std::sort(icon.begin(), icon.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
	EXPECT_EQ(icon, (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {256, 256}}));
	EXPECT_EQ(platform->ScaleHeight(), 6750.0f);
	EXPECT_EQ(platform->AppPath(), app.toStdU16String());
	// Design-time pictures, before any run-time file is read.
	EXPECT_TRUE(button_shows("AN41.gif"));
	EXPECT_TRUE(shows(minimise, "MainMin1.jpg", {540, 4}));
}

// The fonts the labels ask for are drawn with the CJK font the rule names.
TEST(Fonts, ChineseFontNamesMapToTheInstalledFont)
{
	EXPECT_EQ(QFontInfo(QFont(QStringLiteral("宋体"))).family(), QStringLiteral("WenQuanYi Micro Hei Mono"));
	EXPECT_EQ(QFontInfo(QFont(QStringLiteral("微软雅黑"))).family(), QStringLiteral("WenQuanYi Micro Hei"));
}

TEST_F(RealWindow, ButtonFacesFollowTheMouse)
{
	move(c_button);
	EXPECT_TRUE(button_shows("AN42.gif"));
	mouse(QEvent::MouseButtonPress, c_button, Qt::RightButton, Qt::RightButton);
	EXPECT_TRUE(button_shows("AN43.gif"));
	mouse(QEvent::MouseButtonRelease, c_button, Qt::RightButton);
	EXPECT_TRUE(button_shows("AN41.gif"));

	// The caption lies in front of the button and keeps its face.
	move(c_button + QPoint(1, 0));
	move(c_caption);
	EXPECT_TRUE(button_shows("AN42.gif"));
	move(background);
	EXPECT_TRUE(button_shows("AN41.gif"));

	move(minimise);
	EXPECT_TRUE(shows(minimise, "MainMin2.jpg", {540, 4}));
	mouse(QEvent::MouseButtonPress, quit, Qt::MiddleButton, Qt::MiddleButton);
	EXPECT_TRUE(shows(quit, "MainMax3.jpg", {570, 4}));
	mouse(QEvent::MouseButtonRelease, quit, Qt::MiddleButton);
	EXPECT_TRUE(shows(quit, "MainMax1.jpg", {570, 4}));
	move(background);
	EXPECT_TRUE(shows(minimise, "MainMin1.jpg", {540, 4}));
	EXPECT_TRUE(boxes.empty());
	EXPECT_FALSE(ended);
}

// The labels take the mouse in their boxes, placed at the nearest pixel of
// their twips; the gaps between them are bare background, where a move
// gives the hovered button its normal face back.
TEST_F(RealWindow, LabelBoxesLieOnTheirRoundedPixels)
{
	struct Spot {
		QPoint at;
		bool background;
	} spots[] = {
	    {{390, 150}, true},	// between Image2 (rows 117-148) and Label3 (151-175)
	    {{390, 175}, false},	// Label3's last row
	    {{400, 182}, true},	// above Label13 (183-249)
	    {{400, 249}, false},	// Label13's last row
	    {{400, 250}, true},	// between Label13 and Label12 (251-275)
	    {{400, 278}, true},	// between Label12 and Label15 (279-303)
	    {{400, 303}, false},	// Label15's last row
	    {{400, 306}, true},	// between Label15 and Label14 (307-331)
	};
	for (const Spot &s : spots) {
		SCOPED_TRACE(QStringLiteral("%1,%2").arg(s.at.x()).arg(s.at.y()).toStdString());
		move(c_button);
		move(s.at);
		EXPECT_TRUE(button_shows(s.background ? "AN41.gif" : "AN42.gif"));
	}
}

TEST_F(RealWindow, ClickOnCaptionShowsNoticeStartsInstallerAndEnds)
{
	click(c_caption);
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
	EXPECT_EQ(boxes[0].title, QString::fromStdU16String(notice_title));
	EXPECT_EQ(boxes[0].text, QString::fromStdU16String(notice_text));
	EXPECT_EQ(installer_ran(), QFile::encodeName(app + "/image/PKGSETB.DLL"));
	EXPECT_TRUE(ended);
	EXPECT_FALSE(window->isVisible());
	EXPECT_TRUE(button_shows("AN41.gif"));
}

// A missing picture is missing, also beside a file of its name with a
// picture suffix added.
TEST_F(RealWindow, MissingPictureIsReportedThenEnds)
{
	ASSERT_TRUE(QFile::rename(app + "/image/AN42.gif", app + "/image/AN42.gif.gif"));
	move(c_button);
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
	EXPECT_TRUE(boxes[0].text.contains(app + "/image/AN42.gif")) << boxes[0].text.toStdString();
	EXPECT_TRUE(ended);
	EXPECT_TRUE(button_shows("AN41.gif"));
}

TEST_F(RealWindow, InstallerThatCannotStartIsReportedThenEnds)
{
	write_installer("PKGSETC.DLL", false);
	click({30, 190});	// the networking button, clear of its caption
	ASSERT_EQ(boxes.size(), 2u);
	EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
	EXPECT_EQ(boxes[1].icon, QMessageBox::Critical);
	EXPECT_TRUE(boxes[1].text.contains(app + "/image/PKGSETC.DLL")) << boxes[1].text.toStdString();
	EXPECT_TRUE(boxes[1].text.contains(QString::fromLocal8Bit(std::strerror(EACCES))))
	    << boxes[1].text.toStdString();
	EXPECT_TRUE(ended);
	EXPECT_FALSE(QFile::exists(marker));
}

// The window follows the pointer from a press on the top band until the
// release; a press below it or on a title image does not move it.
TEST_F(RealWindow, DragsByTheTopBand)
{
	EXPECT_EQ(drag({300, 44}), QPoint(40, 30));
	EXPECT_EQ(drag({300, 45}), QPoint(0, 0));
	EXPECT_EQ(drag(minimise), QPoint(0, 0));
	EXPECT_TRUE(boxes.empty());
}

// The pointer rests over the window from the moment it appears, and the
// image folder is gone.  The move Qt makes up where the pointer rests,
// before the first press, is no motion and reads no file: a press in the
// top band drags the window, a press below it does nothing.
TEST_F(RealWindow, FirstPressWithoutMotionReadsNoFile)
{
	ASSERT_TRUE(QDir(app + "/image").removeRecursively());
	const QPoint corner = window->mapToGlobal(QPoint(0, 0));
	const QPoint band(300, 20);

	open(corner + band);
	move(band);
	EXPECT_EQ(drag(band), QPoint(40, 30));

	open(corner + background);
	move(background);
	click(background);
	EXPECT_TRUE(boxes.empty());
	EXPECT_FALSE(ended);
}

// Every label is drawn black, also where the theme's text colour is near
// white, as on a dark colour scheme: on the light background picture the
// captions stay readable.  The boxes of a package caption, a description
// paragraph and the help heading hold dark pixels.
TEST_F(RealWindow, LabelsStayBlackOnADarkScheme)
{
	QPalette dark = window->palette();
	dark.setColor(QPalette::WindowText, QColor(239, 240, 241));
	window->setPalette(dark);
	const QImage shot = window->grab().toImage();
	for (QRect box : {QRect(120, 123, 60, 18), QRect(300, 183, 281, 67), QRect(304, 365, 300, 15)}) {
		int darkest = 255;
		for (int y = box.top(); y <= box.bottom(); ++y)
			for (int x = box.left(); x <= box.right(); ++x)
				darkest = std::min(darkest, qGray(shot.pixel(x, y)));
		EXPECT_LT(darkest, 64) << "caption at " << box.x() << "," << box.y();
	}
}

int main(int argc, char **argv)
{
	qputenv("QT_QPA_PLATFORM", "offscreen");
	load_font_rules();
	QApplication app(argc, argv);
	::testing::InitGoogleTest(&argc, argv);
	return RUN_ALL_TESTS();
}
