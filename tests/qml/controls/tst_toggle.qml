import QtQuick
import QtTest
import KZController.controls

Item {
    width: 200
    height: 200

    FakeParameterAccessor { id: parameter; prefix: "choice " }

    Toggle {
        id: toggle
        x: 20
        y: 20
        accessor: parameter
    }

    TestCase {
        name: "Toggle"
        when: windowShown

        function init() {
            parameter.reset(1);
            parameter.changeOnDevice(0);
            toggle.caption = "";
            toggle.forceActiveFocus();
        }

        function test_clickFlipsAndLights() {
            verify(!toggle.lit);
            mouseClick(toggle);
            compare(parameter.value, 1);
            verify(toggle.lit);
            mouseClick(toggle);
            compare(parameter.value, 0);
            verify(!toggle.lit);
            compare(parameter.writes, 2);
        }

        function test_keysFlip_data() {
            return [{ key: Qt.Key_Space }, { key: Qt.Key_Return }, { key: Qt.Key_Up }];
        }
        function test_keysFlip(data) {
            keyClick(data.key);
            compare(parameter.value, 1);
        }

        function test_choicesWrapRound() {
            parameter.reset(2);
            parameter.changeOnDevice(2);
            mouseClick(toggle);
            compare(parameter.value, 0);
            mouseClick(toggle);
            compare(parameter.value, 1);
        }

        function test_showsTheParameterTextWithoutCaption() {
            compare(toggle.text, "choice 0");
            parameter.changeOnDevice(1);
            compare(toggle.text, "choice 1");
            verify(toggle.lit);
            compare(parameter.writes, 0);
        }
    }
}
