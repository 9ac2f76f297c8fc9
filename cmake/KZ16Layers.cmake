# The layers of the program, lowest first, and the layers each may use; what a used layer may
# use, it may use too, except Qt: the Qt modules are layers too (QT), so that a layer without
# them cannot link them, and a layer links only the Qt layers it names itself and those they
# use, not those of the layers it uses. A target links only targets of its own layer and of the
# layers it may use: the test layer_check fails for any other link, and for a target of the
# program that has no layer here.
#
# kz16_layer(<name> [QT] TARGETS <targets...> [USES <layers...>] [FOLDERS <folders...>])
# FOLDERS: test, benchmark and fuzz folders whose targets are held to the layer as well.
macro(kz16_layer name)
    cmake_parse_arguments(_layer "QT" "" "TARGETS;USES;FOLDERS" ${ARGN})
    list(APPEND KZ16_LAYERS ${name})
    set(KZ16_LAYER_${name}_QT ${_layer_QT})
    set(KZ16_LAYER_${name}_TARGETS ${_layer_TARGETS})
    set(KZ16_LAYER_${name}_USES ${_layer_USES})
    set(KZ16_LAYER_${name}_FOLDERS ${_layer_FOLDERS})
endmacro()

set(KZ16_LAYERS "")
kz16_layer(qt-core QT TARGETS Qt6::Core)
# The QML engine, without graphics.
kz16_layer(qt-qml QT TARGETS Qt6::Qml USES qt-core)
kz16_layer(qt-gui QT
    TARGETS Qt6::Gui Qt6::Quick Qt6::QuickControls2 Qt6::Multimedia
    USES qt-qml)
kz16_layer(tools TARGETS extract-font-face)

# The meters' printed scale, a table on its own.
kz16_layer(meterscale TARGETS vqframework_meterscale)
# Status codes, values, heap managers, Unicode; the file API; the Win32 thread stand-ins.
kz16_layer(platform TARGETS TavoCore fsw win32)
# Observer lists, messages, sessions and their worker, discovery and registry.
kz16_layer(communication TARGETS communication USES platform)
# The KZ16 protocol, parameter memory and database, value texts and scales: no transport, no Qt.
kz16_layer(kz16
    TARGETS device_protocol device_parameters device_expressions
    USES communication
    FOLDERS tests/device/parameters tests/device/expressions
            benchmarks/device/parameters benchmarks/device/expressions
            fuzz/device/parameters fuzz/device/expressions)
# The client side of the USB bulk transport.
kz16_layer(transport TARGETS usb USES communication)
# The stand-in for the USB driver and the endpoints devices plug into.
kz16_layer(driver TARGETS usb_standin USES transport qt-core)
# File formats: MBDF block files, the firmware update image.
kz16_layer(formats TARGETS MBDF FirmUpdate USES platform qt-core)
# The writer of update images, for the built-in image and the tests.
kz16_layer(imagewriter TARGETS FirmUpdateImageBuilder make-update-image USES formats)
# The firmware updater over the KZ16 protocol, its API and the built-in image.
kz16_layer(firmware TARGETS firmware USES kz16 formats qt-core)
# The QML toolkit modules; the platform utilities (share, permission, document picker,
# analytics).
kz16_layer(toolkit TARGETS quicktoolkit quickgadget USES qt-gui)
kz16_layer(utilities TARGETS platformutilities USES qt-gui)
# Sound-pad audio and the pads' sound store.
kz16_layer(audio TARGETS audiokit soundpadio USES platform toolkit qt-gui)
# The device model on the transport; its QML API needs the QML engine, never Qt Quick.
kz16_layer(device TARGETS device USES kz16 transport audio firmware qt-qml)
# The older SysEx firmware update path.
kz16_layer(legacyupdate TARGETS legacyfirmwareupdate USES device formats platform qt-core)
# The owner of the device model and the driver it runs on.
kz16_layer(host TARGETS device_host USES device driver)
# The simulated KZ16 and its program.
kz16_layer(simulation TARGETS simulator kz16-simulator USES kz16 driver)
# The QML device framework, and its type information for the QML tools.
kz16_layer(framework TARGETS vqframework vqframework_typeinfo USES device meterscale qt-gui)
# Presets, scenes, console and sound-pad files, and their bridge to QML.
kz16_layer(files TARGETS data USES device formats audio qt-gui)
# The type information of the modules the program registers by hand, for the QML tools
# (not linked).
kz16_layer(typeinfo TARGETS kz16_typeinfo audiokit_typeinfo soundpadio_typeinfo
    USES toolkit audio utilities device files framework qt-qml)
# The factory presets: their set, the tool that writes them at build time, and the resources
# that carry them.
kz16_layer(factorypresets
    TARGETS factory_preset_set make-factory-presets factorypresets
    USES files framework qt-core)
# The interface's QML: the control set, then the screens.
# The graphs among the controls draw with the framework's graph calculators.
kz16_layer(controls TARGETS qmlcontrols USES meterscale framework qt-gui)
kz16_layer(interface TARGETS qml USES controls qt-gui)
# Qt Quick's renderer for the machine, which the benchmarks' bare window chooses too.
kz16_layer(renderer TARGETS quickgraphicsbackend USES qt-gui)
# The application shell and the program.
kz16_layer(application
    TARGETS app kz16-controller
    USES host firmware framework toolkit utilities files factorypresets interface renderer qt-gui)
