#pragma once
// What nearly every test includes: Qt Widgets, GoogleTest and the test kit, compiled once for
// all test targets (see cmake/KqBuildSpeed.cmake).
#include "kq_pch.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <ostream>
#include <set>

#include <gtest/gtest.h>

#include "printcheck.h"
#include "testkit.h"
