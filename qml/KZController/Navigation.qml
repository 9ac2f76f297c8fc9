pragma Singleton
import QtQuick

// Where the user is: the view shown (a ViewMode number, the index of its entry in
// Pages.views) and the page the detail view shows. Strips, menus and shortcuts move through
// it; the window shows what it says. A page opened from the console leads back there.
QtObject {
    // The views by their ViewMode numbers.
    readonly property int simpleView: 0
    readonly property int detailView: 1
    readonly property int soundPadView: 2
    readonly property int trimEditorView: 3

    // The console view and its console page at first.
    property int view: detailView
    property string page: "console"
    // The tab page the current page was opened from, where back() returns.
    property string origin: "console"

    function showView(mode) {
        if (mode >= 0 && mode < Pages.views.length)
            view = mode;
    }
    // Shows a page of the detail view by name; false for a name no page has.
    function open(name) {
        const entry = Pages.find(name);
        if (entry === null || entry.tab === undefined)
            return false;
        if (entry.tab)
            origin = name;
        page = name;
        view = detailView;
        return true;
    }
    function back() {
        page = origin;
    }
}
