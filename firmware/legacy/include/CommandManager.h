#pragma once

#include "Com/ComPtr.h"
#include "FirmUpdateReply.h"
#include "USBBULK/IUsbBulkDevice.h"
#include "USBBULK/IUsbBulkDriver.h"
#include "USBBULK/IUsbBulkPort.h"
#include "UpdateFile.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

class BulkDump_FirmUpdate;
class OutThread;
class ParameterChange_FirmUpdate;
class UsbBulkPortObserverForUpdater;

// The older firmware-update controller of the KZ16: it opens the unit's bulk port through the
// USB driver itself, builds and parses the firmware SysEx frames itself, and drives the unit
// through a step machine: open the port, read the firmware versions, and, after a restart
// into update mode, send each area's metadata and, sector by sector, its target, its blocks
// and the programming request, then the area's checksum. Every command sent is announced by
// commandRequest and every outcome by commandDone (error, request, result); a receiver that
// stores 1 through result after an error asks for a retry, which restarts the area (after a
// failed checksum) or the whole update (after any other failure but of requests 2 and 11).
// Without one, a failure ends the run.
//
// Made by type name with no arguments (staticMetaObject.newInstance()); nothing in the
// program makes one. It lives on the thread that makes it, which must run a Qt event loop:
// the steps, timers and commands run there. Replies are decoded on the receive thread and
// queued under the reply mutex, and a queued call takes them on the manager's thread (so
// the hand-over is a standard mutex the thread sanitizer sees); the firmware version pairs
// are guarded by their own mutex.
class CommandManager : public QObject {
    Q_OBJECT

public:
    // The waits of the update; the defaults are the unit's.
    struct Timing {
        std::chrono::milliseconds replyTimeout{5000};         // commands 1, 5, 6, 7, 12
        std::chrono::milliseconds updateModeTimeout{61000};   // command 2
        std::chrono::milliseconds sectorReportTimeout{30000}; // command 8
        std::chrono::milliseconds checksumTimeout{30000};     // command 10
        std::chrono::milliseconds sectorTimeUnit{100}; // of a sector's erase and program times
        std::chrono::milliseconds openPortPollInterval{3000};
        int openPortTries = 5;
        std::chrono::milliseconds modelNamePollInterval{5000};
        int modelNameTries = 6;
        std::chrono::milliseconds replyDelay{10}; // before a reply is acted on
    };

    Q_INVOKABLE explicit CommandManager(QObject* parent = nullptr);
    // Initialises COM on this thread and creates the USB driver's object; without a driver
    // the manager stays inert (driverAvailable() false: no port opens).
    explicit CommandManager(const Timing& timing, QObject* parent = nullptr);
    // Closes the port, releases the driver, ends COM on this thread and stops the threads.
    ~CommandManager() override;

    bool driverAvailable() const { return static_cast<bool>(m_driver); }
    UpdateFile& updateFile() { return m_file; }
    // The complex-metadata switch: all selected areas' metadata at once, then area by area.
    void setComplexMetadata(bool on) { m_complex = on; }

    // Sends command id (0 to 14) for area (from 1), sector and block (from 0); nothing for an
    // id above 14 or a negative argument. Records the command and emits commandRequest; a
    // command whose data are missing (no such area or sector) sends nothing but still times
    // out.
    void sendCommand(int id, int area = 0, int sector = 0, int block = 0);
    // Closes any open port and opens the first port of the first KZ16 the driver lists.
    bool openPort();
    void closePort();
    bool isPortOpen() const { return static_cast<bool>(m_port); }

    // Starts an update: mode 1, command 2 (restart into update mode), then the port is opened
    // again at the open-port poll interval.
    void restartUpdate();

    int step() const { return m_step; }
    int mode() const { return m_mode; }
    int progress() const { return m_progress; }
    int progressMaximum() const { return m_progressMax; }
    QString modelName() const { return m_modelName; }
    // The last reply the run acted on.
    const FirmUpdateReply& lastReply() const { return m_lastReply; }
    std::vector<std::pair<std::string, std::string>> firmwareVersions() const;

    // From the receive thread; any thread.
    void postReply(const FirmUpdateReply& reply);
    void replaceFirmwareVersions(std::vector<std::pair<std::string, std::string>> versions);
    // Queues frame for the port; dropped while no port is open.
    void sendSysEx(std::span<const std::uint8_t> frame);

signals:
    void commandRequest(int cmdId);
    void progressValueChanged(int value);
    void updateDataTransmitted(int area, int sector, int block);
    // result points at 0; store 1 through it, from a direct connection, to ask for a retry.
    void commandDone(bool error, int reqId, int* result = nullptr);

public slots:
    void slotTimeOut1();
    void slotTimeOut2();
    // Starts the run: step 2, the port opened at the open-port poll interval.
    void slotTimeOut3();

protected:
    void timerEvent(QTimerEvent* event) override;

private slots:
    // Acts on the replies queued by postReply, oldest first.
    void takeReplies();

private:
    void onReply(const FirmUpdateReply& reply);
    void handleResult(int kind, bool success);
    void reportResult(bool error, int request);
    // Whether the current step waits for replies of kind.
    bool awaits(int kind) const;
    void startPoll(int command, std::chrono::milliseconds interval, int tries);
    void stopPoll();
    void stopTimers();
    void armTimer1(int command, std::chrono::milliseconds timeout);
    void restartArea();
    void endRun();
    // Retries the current command while retries are left; false when none is.
    bool retry();
    // The first selected area after area, counting from 1; 0 when there is none.
    int nextSelectedArea(int after) const;
    const UFData::Area* currentArea() const;
    const UFData::Sector* currentSector() const;
    bool isSoundPadArea() const;

    const Timing m_timing;
    UpdateFile m_file;
    QTimer m_timer1;
    QTimer m_timer2;
    int m_timer1Command = 0;
    int m_pollTimer = 0;
    int m_pollCommand = 0;
    int m_pollTries = 0;

    int m_command = 0;
    int m_step = 0;
    int m_mode = 0; // 0 first connection, 1 after a restart into update mode
    bool m_complex = false;
    int m_area = 0; // from 1
    int m_sector = 0;
    int m_block = 0;
    int m_sectorCount = 0;
    int m_blockCount = 0;
    int m_retries = 2;
    int m_areaRetries = 2;
    bool m_transfer = false;
    int m_progress = 0;
    int m_progressMax = 0;
    bool m_sawUpdateMode = false;
    bool m_sawModelName = false;

    FirmUpdateReply m_lastReply;
    QString m_modelName; // of the last model-name reply

    std::mutex m_replyMutex;
    std::deque<FirmUpdateReply> m_replies; // guarded by m_replyMutex

    mutable QMutex m_versionsMutex;
    std::vector<std::pair<std::string, std::string>> m_versions; // guarded by m_versionsMutex

    std::unique_ptr<ParameterChange_FirmUpdate> m_parameterChange;
    std::unique_ptr<BulkDump_FirmUpdate> m_bulkDump;
    bool m_comInitialized = false;
    Com::ComPtr<USBBULK::IUsbBulkDriver> m_driver;
    Com::ComPtr<USBBULK::IUsbBulkDevice> m_device;
    Com::ComPtr<USBBULK::IUsbBulkPort> m_port;
    UsbBulkPortObserverForUpdater* m_portObserver; // one reference, released last
    std::unique_ptr<OutThread> m_out;
};
