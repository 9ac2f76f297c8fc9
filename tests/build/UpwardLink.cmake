# A link graph in which the parameter code links the USB transport.
set(KZ16_TARGETS "usb;device_parameters")
set(KZ16_FOLDER_usb "usb")
set(KZ16_LINKS_usb "")
set(KZ16_FOLDER_device_parameters "device/src/parameters")
set(KZ16_LINKS_device_parameters "usb")
