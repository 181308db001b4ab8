#pragma once
// The control's strings are UTF-8; each face hands them to its toolkit as QString.
#include <QString>
#include <string>

namespace pym {

inline std::string Std8(const QString& s) { return s.toStdString(); }
inline QString Qt8(const std::string& s) { return QString::fromStdString(s); }

}  // namespace pym
