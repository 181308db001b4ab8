#pragma once
// A fresh generation of all pictures into a temporary folder, made once per test suite, so that the
// tests check what the generator makes now.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include "tools/bilder/Bilder.h"

template <class Parameter>
class BilderFrisch : public ::testing::TestWithParam<Parameter> {
 protected:
  static void SetUpTestSuite() {
    ordner_ = new QTemporaryDir;
    ASSERT_TRUE(ordner_->isValid());
    pym::bilder::bilderSchreiben(ordner_->path());
  }
  static void TearDownTestSuite() {
    delete ordner_;
    ordner_ = nullptr;
  }
  static QString frisch(const QString& name) { return ordner_->filePath(name); }

 private:
  static inline QTemporaryDir* ordner_ = nullptr;
};
