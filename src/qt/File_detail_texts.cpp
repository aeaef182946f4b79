/*
 * Puts a proxy over a QFileDialog's model that rewrites two display columns in a fixed Russian
 * locale. Every other column and role passes through to the source model unchanged.
 */
#include "qt/File_detail_texts.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace {

// Over the dialog's file model: column 1 the size of a file (folders have none), column 3 the
// time of the last change.
class FileDetailTextModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Other roles pass through, and so does everything when the source model is not a
        // QFileSystemModel.
        if (role != Qt::DisplayRole || files == nullptr)
            return QIdentityProxyModel::data(index, role);
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        const QModelIndex source = mapToSource(index);
        // One decimal in 1024-based units: 2969 bytes gives 2969/1024 ≈ 2.9, shown as "2,9 кБ".
        // Folders fall through to the default text.
        if (index.column() == 1 && !files->isDir(source))
            return russian.formattedDataSize(files->size(source), 1, QLocale::DataSizeTraditionalFormat);
        if (index.column() == 3)
            return russian.toString(files->lastModified(source), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

}  // namespace

void UseRussianFileDetails(QFileDialog& dialog)
{
    // The dialog is the proxy's parent, so the proxy is deleted along with the dialog.
    dialog.setProxyModel(new FileDetailTextModel(&dialog));
}
