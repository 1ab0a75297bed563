#pragma once

#include <QString>

// Who the program is, as the application object and the version resource say.
namespace ProgramIdentity {
inline const QString Title = QStringLiteral("Quorvane");
inline const QString InternalName = QStringLiteral("QRVN");
inline const QString Version = QStringLiteral("1.04.0025");
}  // namespace ProgramIdentity
