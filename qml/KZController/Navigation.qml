pragma Singleton
import QtQuick

// Where the user is: the view shown (a ViewMode number, the index of its entry in
// Pages.views), the page the detail view shows and the main-menu page laid over the views.
// Strips, menus and shortcuts move through it; the window shows what it says. A page opened
// from the console leads back there; a menu page closes back to the view under it.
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
    // The main-menu page shown over the views, "" for none.
    property string menuPage: ""
    // Set while a page must not be left (a firmware update runs): nothing moves away from it.
    property bool held: false

    // Asks the window for the preset library of a page's categories (PresetCategoryID numbers,
    // the first one shown).
    signal presetsRequested(var categories)

    function openPresets(categories) {
        if (!held)
            presetsRequested(categories);
    }
    function showView(mode) {
        if (held || mode < 0 || mode >= Pages.views.length)
            return;
        menuPage = "";
        view = mode;
    }
    // Shows a page of the detail view, or a main-menu page over the views, by name; false for a
    // name no page has, a menu page not built yet or shown as a popup, or while the page shown is held.
    function open(name) {
        const entry = Pages.find(name);
        if (held || entry === null)
            return false;
        if (entry.tab === undefined) {
            if (!entry.source || entry.popup)
                return false;
            menuPage = name;
            return true;
        }
        if (entry.tab)
            origin = name;
        menuPage = "";
        page = name;
        view = detailView;
        return true;
    }
    // Closes the menu page, else leads a strip page back to its tab.
    function back() {
        if (held)
            return;
        if (menuPage !== "")
            menuPage = "";
        else
            page = origin;
    }
}
