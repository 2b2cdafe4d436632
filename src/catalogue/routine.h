#pragma once

#include <QString>
#include <vector>

namespace quorvane::catalogue {

// A parameter or result column of a routine (t_StoredProcedureColumns).
struct RoutineParameter {
    QString name{};
    QString type{};
    QString direction{};  // "Input", "Output", "Return Value", ... as stored
    double length = 0;    // may hold a fraction: precision and scale
    QString description{};
};

// A stored procedure or function of a database in one parse (t_StoredProcedures).
struct Routine {
    enum class Kind { Procedure, Function };

    qint32 id = 0;
    QString name{};
    Kind kind = Kind::Procedure;
    QString description{};
    QString text{};                              // the creation statement
    std::vector<RoutineParameter> parameters{};  // in the DataStore's order
};

}  // namespace quorvane::catalogue
