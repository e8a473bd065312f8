#pragma once

#include "framework/C_Filter.h"

#include <QDate>
#include <QString>

#include <memory>

class QLabel;
class QLineEdit;

namespace korva {

// The document manager's own NFS-e table, where a key the city hall did not
// return is written by hand.
class RepositorioChaveNFSe {
public:
    virtual ~RepositorioChaveNFSe() = default;
    // The key on the rejected rows of the RPS number, as issued today;
    // answers how many rows changed.
    virtual int aplicarChave(const QString& chave, const QString& numero, const QDate& hoje) = 0;
};

// The manager's database through the libpq service of the setting
// "edoc/servico_nfse" ("EdocNFSe" by default): host, user and password come
// from the service and password files, never from the module.
std::unique_ptr<RepositorioChaveNFSe> RepositorioChaveNFSeManager();

// The operator types the NFS-e's verification key (8 letters and a hyphen,
// as on the city hall's page); OK writes it into the manager's table.
class TF_eDocSetaChaveNFSe : public TFilter {
    Q_OBJECT
public:
    explicit TF_eDocSetaChaveNFSe(QWidget* parent = nullptr,
                                  std::unique_ptr<RepositorioChaveNFSe> repositorio = RepositorioChaveNFSeManager());
    ~TF_eDocSetaChaveNFSe() override;

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* edChave;
    QLabel* Label3;
    QLineEdit* edNFSe;

    void B_OKClick(QObject* Sender) override;

private:
    std::unique_ptr<RepositorioChaveNFSe> m_repositorio;
};

} // namespace korva
