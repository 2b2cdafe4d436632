#include "docbuilder/html_help_index.h"

#include <QStringList>

#include "docbuilder/doc_builder_class.h"

namespace quorvane {

namespace {

QString WithoutBars(QString text) { return text.remove(QChar('|')); }

}  // namespace

QString JoinHTMLHelpIndexItem(const HTMLHelpIndexItem& item) {
    return QStringList{WithoutBars(item.ItemName),           WithoutBars(item.ItemType),
                       WithoutBars(item.ItemFileName),       WithoutBars(item.ItemBookmark),
                       QString::number(item.ItemDatabaseID), QString::number(item.ItemTableID),
                       QString::number(item.ItemViewID)}
        .join('|');
}

std::optional<HTMLHelpIndexItem> SplitHTMLHelpIndexItem(const QString& record) {
    const QStringList fields = record.split('|');
    if (fields.size() != 7) return std::nullopt;
    return HTMLHelpIndexItem{fields[0],         fields[1],         fields[2],        fields[3],
                             fields[4].toInt(), fields[5].toInt(), fields[6].toInt()};
}

void DocBuilderClass::StoreHTMLHelpIndexContent(const QString& ItemName, const QString& ItemType,
                                                const QString& ItemFileName,
                                                const QString& ItemBookmark, qint32 ItemDatabaseID,
                                                qint32 ItemTableID, qint32 ItemViewID) {
    HTMLHelpIndexContents_.append(JoinHTMLHelpIndexItem(
        {ItemName, ItemType, ItemFileName, ItemBookmark, ItemDatabaseID, ItemTableID, ItemViewID}));
}

}  // namespace quorvane
