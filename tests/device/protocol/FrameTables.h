/*
 * Holds the byte-exact frames that the translator tests compare against: hostFrames for requests
 * the host encodes, and deviceFrames for messages the host decodes. Each FrameCase pairs a name, a
 * message built by make<T> with a lambda that sets only the fields the case needs, the full frame
 * read from hex, and an optional fourth message. Where the fourth message is given, it holds the
 * fields as they come back from the frame. Those fields differ from the ones sent when a field is
 * cut to its width or a payload is padded. The encode test walks hostFrames and the decode test
 * walks deviceFrames, so changing an entry here changes what both tests expect.
 */
#pragma once

#include "ProtocolTestSupport.h"

#include <vector>

// Byte-exact frames of every message kind, one table per direction.
namespace KZ16::Testing {

// Host requests as the host encodes them and the device reads them.
inline std::vector<FrameCase> hostFrames() {
    // Where the fourth entry is empty, the case needs no separate read-back form. Where it is
    // filled, the entry records how the frame's content comes back.
    return {
        {"SyncRequest",
         make<KZ16SyncRequestMessage>(),
         hex("F0 7D 20 3E 14 01 01 00 00 00 00 01 F7"),
         {}},
        {"WriteParam",
         make<KZ16WriteParamMessage>([](auto& m) {
             m.index = 0x1234;
             m.channel = 1;
             m.element = 0;
             // value 0x10000 needs more than 16 bits. WriteParamLow16Bits below shows that value
             // keeps all 32 bits while channel and element do not.
             m.value = 0x10000;
         }),
         hex("F0 7D 10 3E 14 01 01 00 24 34 00 00 01 00 00 00 00 00 04 00 00 F7"),
         {}},
        {"WriteParamLow16Bits", make<KZ16WriteParamMessage>([](auto& m) {
             m.index = 0xFFFF;
             // channel 0x12345 and element 0x10002 are wider than 16 bits, while index 0xFFFF and
             // value 0xFFFFFFFF are at their full widths.
             m.channel = 0x12345;
             m.element = 0x10002;
             m.value = 0xFFFFFFFF;
         }),
         hex("F0 7D 10 3E 14 01 01 03 7F 7F 00 46 45 00 00 02 0F 7F 7F 7F 7F F7"),
         make<KZ16WriteParamMessage>([](auto& m) {
             m.index = 0xFFFF;
             // Read-back form: 0x12345 & 0xFFFF = 0x2345 and 0x10002 & 0xFFFF = 2. Index and value
             // return unchanged.
             m.channel = 0x2345;
             m.element = 2;
             m.value = 0xFFFFFFFF;
         })},
        {"MeterControlOn",
         make<KZ16TxMeterDataControlMessage>([](auto& m) {
             // Only enabled differs from MeterControlOff, which leaves enabled unset and uses the
             // same setting 0x32.
             m.enabled = 1;
             m.setting = 0x32;
         }),
         hex("F0 7D 30 3E 14 02 03 32 7F F7"),
         {}},
        {"MeterControlOff",
         make<KZ16TxMeterDataControlMessage>([](auto& m) { m.setting = 0x32; }),
         hex("F0 7D 30 3E 14 02 03 32 00 F7"),
         {}},
        {"ActiveSense",
         make<KZ16ActiveSenseNotificationMessage>(),
         hex("F0 7D 10 3E 14 00 04 00 F7"),
         {}},
        {"WriteParams", make<KZ16WriteParamsMessage>([](auto& m) {
             m.areaNumber = 5;
             // Three data bytes are sent. The read-back message below has them padded with four
             // zeros to seven, one whole 7-byte group.
             m.data = {0x01, 0x02, 0x03};
         }),
         hex("F0 7D 00 3E 00 0F 14 01 01 00 00 00 00 05 01 02 03 00 00 00 00 00 73 F7"),
         make<KZ16WriteParamsMessage>([](auto& m) {
             m.areaNumber = 5;
             m.data = {0x01, 0x02, 0x03, 0x00, 0x00, 0x00, 0x00};
         })},
        {"DownloadSampleDataRequest",
         make<KZ16DownloadSampleDataRequestMessage>([](auto& m) { m.value = 2; }),
         hex("F0 7D 30 3E 14 03 01 02 F7"),
         {}},
        {"SampleData", make<KZ16SampleDataMessage>([](auto& m) {
             m.pad = 1;
             m.chunk = 2;
             m.totalSize = 20000;
             // The data includes 0x80, 0xFF and 0x85, which have the top bit set and so cannot
             // stand as SysEx data bytes as they are. The eight bytes read back as fourteen, two
             // 7-byte groups with six trailing zeros.
             m.data = {0x80, 0x01, 0x02, 0x03, 0x04, 0x05, 0xFF, 0x85};
         }),
         hex("F0 7D 40 3E 00 00 00 00 1F 14 01 01 00 00 00 00 03 01 02 00 10 00 01 1C 20"
             " 00 01 02 03 04 05 7F 41 05 00 00 00 00 00 00 40 03 F7"),
         make<KZ16SampleDataMessage>([](auto& m) {
             m.pad = 1;
             m.chunk = 2;
             m.totalSize = 20000;
             m.data = {0x80, 0x01, 0x02, 0x03, 0x04, 0x05, 0xFF, 0x85, 0, 0, 0, 0, 0, 0};
         })},
        {"FirmwareVersionRequest",
         make<KZ16FirmwareVersionRequestMessage>(),
         hex("F0 7D 30 3E 14 00 70 02 F7"),
         {}},
        {"ModelNameRequest",
         make<KZ16ModelNameRequestMessage>(),
         hex("F0 7D 30 3E 14 00 70 01 F7"),
         {}},
        {"SetTargetSector",
         make<KZ16SetTargetSectorRequestMessage>([](auto& m) {
             m.sector = 0x0102;
             // size 0x12345 needs more than 16 bits. GetTargetSectorResponse in deviceFrames
             // carries the same sector, size and checksum.
             m.size = 0x12345;
             m.checksum = 0xAB;
         }),
         hex("F0 7D 30 3E 14 00 70 03 00 02 02 00 00 04 46 45 01 2B F7"),
         {}},
        {"GetTargetSector",
         make<KZ16GetTargetSectorRequestMessage>([](auto& m) { m.sector = 0x3FFF; }),
         hex("F0 7D 30 3E 14 00 70 04 00 7F 7F F7"),
         {}},
        {"UpdateData",
         make<KZ16UpdateDataRequestMessage>([](auto& m) {
             m.block = 3;
             // Exactly seven bytes make one whole group, so this case has no read-back form.
             m.data = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16};
         }),
         hex("F0 7D 00 3E 00 0E 14 00 70 05 00 00 03 10 11 12 13 14 15 16 00 03 F7"),
         {}},
        {"Metadata", make<KZ16MetadataRequestMessage>([](auto& m) {
             // Two bytes read back as seven, zero-padded.
             m.bytes = {0x01, 0x02};
         }),
         hex("F0 7D 00 3E 00 0B 14 00 70 01 01 02 00 00 00 00 00 00 0C F7"),
         make<KZ16MetadataRequestMessage>([](auto& m) { m.bytes = {0x01, 0x02, 0, 0, 0, 0, 0}; })},
        {"ComplexMetadata",
         make<KZ16ComplexMetadataRequestMessage>([](auto& m) { m.bytes = {0xFF}; }),
         hex("F0 7D 00 3E 00 0B 14 00 70 03 7F 00 00 00 00 00 00 40 4E F7"),
         make<KZ16ComplexMetadataRequestMessage>(
             [](auto& m) { m.bytes = {0xFF, 0, 0, 0, 0, 0, 0}; })},
        {"EraseSector",
         make<KZ16EraseSectorRequestMessage>([](auto& m) { m.sector = 1; }),
         hex("F0 7D 30 3E 14 00 70 05 00 00 01 F7"),
         {}},
        {"ProgramSector",
         make<KZ16ProgramSectorRequestMessage>([](auto& m) { m.sector = 0x80; }),
         hex("F0 7D 30 3E 14 00 70 06 00 01 00 F7"),
         {}},
        {"EraseAndProgramSector",
         make<KZ16EraseAndProgramSectorRequestMessage>([](auto& m) { m.sector = 0xFFFF; }),
         hex("F0 7D 30 3E 14 00 70 07 03 7F 7F F7"),
         {}},
        {"NotifyChecksum",
         make<KZ16NotifyChecksumRequestMessage>([](auto& m) { m.checksum = 0x9C; }),
         hex("F0 7D 10 3E 14 00 70 08 00 01 1C F7"),
         {}},
        {"UpdateMode",
         make<KZ16UpdateModeRequestMessage>(),
         hex("F0 7D 30 3E 14 00 70 0A 01 F7"),
         {}},
        {"Reboot", make<KZ16RebootRequestMessage>(), hex("F0 7D 30 3E 14 00 70 0A 02 F7"), {}},
    };
}

// Device messages as the device encodes them and the host reads them.
inline std::vector<FrameCase> deviceFrames() {
    // Each frame here is decoded by the decode test and compared with the message in its entry.
    return {
        {"WriteParamWithoutElement",
         make<KZ16WriteParamMessage>([](auto& m) {
             m.index = 0x1234;
             m.channel = 1;
             // element is left unset, and the frame is three bytes shorter than the one in
             // WriteParamWithElement. The decoder therefore takes both the shorter and the longer
             // parameter layout.
             m.value = 0x10000;
         }),
         hex("F0 7D 10 3E 14 01 01 00 24 34 00 00 01 00 00 04 00 00 F7"),
         {}},
        {"WriteParamWithElement",
         make<KZ16WriteParamMessage>([](auto& m) {
             m.index = 7;
             m.channel = 2;
             m.element = 3;
             m.value = 0x7F;
         }),
         hex("F0 7D 10 3E 14 01 01 00 00 07 00 00 02 00 00 03 00 00 00 00 7F F7"),
         {}},
        {"SampleData",
         make<KZ16SampleDataMessage>([](auto& m) {
             m.pad = 5;
             m.totalSize = 7;
             // Seven bytes, each with the top bit set, fill one group exactly, and chunk is left
             // unset. The decode test reuses this frame as SampleFrame.
             m.data = {0xFF, 0xFE, 0xFD, 0xFC, 0xFB, 0xFA, 0xF9};
         }),
         hex("F0 7D 40 3E 00 00 00 00 17 14 01 01 00 00 00 00 03 05 00 00 08 00 00 00 07"
             " 7F 7E 7D 7C 7B 7A 79 7F 70 F7"),
         {}},
        {"SyncResponse",
         make<KZ16SyncResponseMessage>([](auto& m) {
             m.areaNumber = 1;
             // Seven bytes make one whole group. The decode test splices area 2 into this frame,
             // recomputes the checksum and expects WrongArea.
             m.data = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
         }),
         hex("F0 7D 00 3E 00 0F 14 01 01 00 00 00 00 01 00 01 02 03 04 05 06 00 68 F7"),
         {}},
        {"MeterData",
         make<KZ16MeterDataIndicationMessage>([](auto& m) {
             m.count = 2;
             // Two meters of two values each. 8191 and -8192 are the ends of the signed 14-bit
             // range.
             m.values = {-1, 5, 8191, -8192};
         }),
         hex("F0 7D 10 3E 14 02 03 7F 7F 00 05 3F 7F 40 00 F7"),
         {}},
        {"FirmwareVersion",
         make<KZ16FirmwareVersionResponseMessage>([](auto& m) {
             // ABCDEFGH and 12345678 fill eight bytes each with no zero after them. The shorter
             // names and versions are zero-filled to eight bytes.
             m.versions = {{"MAIN", "2.00"}, {"DSP", "1.5"}, {"ABCDEFGH", "12345678"}};
         }),
         hex("F0 7D 10 3E 14 00 70 02 00"
             " 4D 41 49 4E 00 00 00 00 32 2E 30 30 00 00 00 00"
             " 44 53 50 00 00 00 00 00 31 2E 35 00 00 00 00 00"
             " 41 42 43 44 45 46 47 48 31 32 33 34 35 36 37 38 F7"),
         {}},
        {"ModelName",
         make<KZ16ModelNameResponseMessage>([](auto& m) { m.modelName = "KZ16"; }),
         hex("F0 7D 10 3E 14 00 70 01 00 4B 5A 31 36 00 00 00 00 00 00 00 00 00 00 00 00 F7"),
         {}},
        {"SetTargetSectorResponse",
         make<KZ16SetTargetSectorResponseMessage>([](auto& m) { m.sector = 0x0102; }),
         hex("F0 7D 10 3E 14 00 70 03 00 00 02 02 F7"),
         {}},
        {"GetTargetSectorResponse",
         make<KZ16GetTargetSectorResponseMessage>([](auto& m) {
             m.status = 1;
             m.sector = 0x0102;
             m.size = 0x12345;
             // The sector, size and checksum match the SetTargetSector request in hostFrames;
             // status 1 is the only extra field.
             m.checksum = 0xAB;
         }),
         hex("F0 7D 10 3E 14 00 70 04 01 00 02 02 00 00 04 46 45 01 2B F7"),
         {}},
        {"UpdateDataResponse",
         make<KZ16UpdateDataResponseMessage>([](auto& m) { m.block = 0x81; }),
         hex("F0 7D 00 3E 00 07 14 00 70 06 00 00 01 01 08 F7"),
         {}},
        {"MetadataResponse",
         make<KZ16MetadataResponseMessage>([](auto& m) { m.status = 2; }),
         hex("F0 7D 00 3E 00 04 14 00 70 02 02 0C F7"),
         {}},
        {"ComplexMetadataResponse",
         make<KZ16ComplexMetadataResponseMessage>(),
         hex("F0 7D 00 3E 00 04 14 00 70 04 00 0C F7"),
         {}},
        {"EraseSectorResponse",
         make<KZ16EraseSectorResponseMessage>([](auto& m) { m.sector = 3; }),
         hex("F0 7D 10 3E 14 00 70 05 00 00 00 03 00 00 00 00 00 00 F7"),
         {}},
        {"ProgramSectorResponse",
         make<KZ16ProgramSectorResponseMessage>([](auto& m) {
             m.status = 1;
             m.sector = 4;
         }),
         hex("F0 7D 10 3E 14 00 70 06 01 00 00 04 00 00 00 00 00 00 F7"),
         {}},
        {"EraseAndProgramSectorResponse",
         make<KZ16EraseAndProgramSectorResponseMessage>([](auto& m) { m.sector = 5; }),
         hex("F0 7D 10 3E 14 00 70 07 00 00 00 05 F7"),
         {}},
        {"ChecksumRequest",
         make<KZ16ChecksumRequestMessage>(),
         hex("F0 7D 30 3E 14 00 70 08 F7"),
         {}},
        {"VerifyChecksumResponse",
         make<KZ16VerifyChecksumResponseMessage>([](auto& m) { m.status = 0x11; }),
         hex("F0 7D 10 3E 14 00 70 09 11 F7"),
         {}},
        {"UpdateModeResponse",
         make<KZ16UpdateModeResponseMessage>(),
         hex("F0 7D 10 3E 14 00 70 0A 01 00 F7"),
         {}},
    };
}

} // namespace KZ16::Testing
