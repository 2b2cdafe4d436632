#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace quorvane::catalogue {

// A column of a view (t_ViewColumns).
struct ViewColumn {
    qint32 id = 0;
    QString name{};
    QString type{};
    qint32 length = 0;
    std::optional<bool> nullable{};  // none when the DataStore holds no value
    bool primaryKey = false;
};

// A view of a database in one parse (t_Views).
struct View {
    qint32 id = 0;
    QString name{};
    QString description{};
    QString text{};                     // the creation statement as the server returned it
    std::vector<ViewColumn> columns{};  // in the DataStore's order
};

}  // namespace quorvane::catalogue
