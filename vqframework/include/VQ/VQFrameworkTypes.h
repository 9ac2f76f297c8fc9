#pragma once

#include <QObject>
#include <QQmlApplicationEngine>
#include <QUrl>

// Registers every type of the QML module "com.quorin.vqframework" 1.0 under its class name.
// With an engine, also creates the "VQScreen" singleton as the engine's child and refreshes its
// safe area after each object the engine creates (queued, with context as the connection's
// context; nothing when the main file mainUrl fails to load). The application calls it once, on
// the GUI thread, before loading mainUrl.
void registerVQFrameworkTypes(QObject* context, QQmlApplicationEngine* engine, const QUrl& mainUrl);
