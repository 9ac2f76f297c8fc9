#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

// Screen metrics for the interface: the orientation of the main window, the platform's safe-area
// margins and font point sizes scaled to the primary screen's logical resolution. The QML
// singleton "VQScreen"; GUI thread only.
class VQScreen : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(int safeAreaTopMargin READ safeAreaTopMargin NOTIFY safeAreaTopMarginChanged)
    Q_PROPERTY(int safeAreaLeftMargin READ safeAreaLeftMargin NOTIFY safeAreaLeftMarginChanged)
    Q_PROPERTY(
        int safeAreaBottomMargin READ safeAreaBottomMargin NOTIFY safeAreaBottomMarginChanged)
    Q_PROPERTY(int safeAreaRightMargin READ safeAreaRightMargin NOTIFY safeAreaRightMarginChanged)
    Q_PROPERTY(Orientation orientation READ orientation NOTIFY orientationChanged)

public:
    enum Orientation {
        InvalidOrientation = -1,
        Uninitialized = 0,
        Portrait = 1,
        Landscape = 2,
        NumberOfOrientations = 3,
    };
    Q_ENUM(Orientation)

    explicit VQScreen(QObject* parent = nullptr);

    // The window whose size gives the orientation, or null. Held weakly: it reads null once the
    // window is destroyed, and windowChanged is emitted then; orientation keeps its last value.
    QQuickWindow* window() const;
    // Follows window's size from now on and no longer the previous window's. Null stops
    // following and leaves orientation as it is.
    void setWindow(QQuickWindow* window);

    // The safe-area margins in pixels. Desktop windows have no safe area (and Qt offers the
    // margins only through its private platform API), so they are 0 here.
    int safeAreaTopMargin() const { return m_top; }
    int safeAreaLeftMargin() const { return m_left; }
    int safeAreaBottomMargin() const { return m_bottom; }
    int safeAreaRightMargin() const { return m_right; }

    // Uninitialized until a window is set; then Landscape when the window is at least as wide as
    // it is high, else Portrait.
    Orientation orientation() const { return m_orientation; }

    // pointSize × baseDpi / the primary screen's logical dots per inch, at least 1.0. Without a
    // screen, or on one that reports no resolution, pointSize is limited but not scaled.
    Q_INVOKABLE double optimizePointSize(double pointSize, int baseDpi = 72) const;

    // Re-reads the safe-area margins; emits the change signal of each margin that changed, in
    // the order top, left, bottom, right.
    void refreshSafeArea();

signals:
    void safeAreaTopMarginChanged();
    void safeAreaLeftMarginChanged();
    void safeAreaBottomMarginChanged();
    void safeAreaRightMarginChanged();
    void orientationChanged();
    void windowChanged();

private:
    void updateWindowMetrics();

    QPointer<QQuickWindow> m_window;
    int m_top = 0;
    int m_left = 0;
    int m_bottom = 0;
    int m_right = 0;
    Orientation m_orientation = Uninitialized;
};
