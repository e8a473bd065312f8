#pragma once

#include "db/Query.h"
#include "framework/C_EntryGrid5.h"
#include "ui/DataSource.h"

class QFrame;

namespace korva {

namespace ui {
class DBGrid;
class DBLookupComboBox;
class SpeedButton;
}
class TF_LiberacaoPrecoDetalhe;

// The grid and the company combo of the release list; no code of its own.
class TCF_LiberacaoPreco : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TCF_LiberacaoPreco(QWidget* parent = nullptr);

    ui::DBGrid* DBGrid1;
    QFrame* Panel1;
    ui::DBLookupComboBox* DBLookupComboBox1;
    QFrame* Panel2;
    ui::SpeedButton* SpeedButton1;
    db::Query Q_Empresa;
    ui::DataSource DS_Empresa;
};

// The price releases of one company. MainTable is the release record the
// detail screen edits; the save rules of a release are its events.
class TF_LiberacaoPreco : public TCF_LiberacaoPreco {
    Q_OBJECT
public:
    explicit TF_LiberacaoPreco(QWidget* parent = nullptr);
    ~TF_LiberacaoPreco() override;

    db::Query Q_Parametros;
    db::Query Q_PermissaoUsuario;

    void FormShow(QObject* Sender) override;
    void B_LocalizaClick(QObject* Sender) override;
    // New, alter, delete and the grid's double click: by the sender.
    void B_NovoClick(QObject* Sender) override;
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;
    void DBLookupComboBox1CloseUp();
    void DBGrid1TitleClick(int Column);
    void SpeedButton1Click();
    void MainTableAfterInsert(db::Dataset& d);
    void MainTableBeforePost(db::Dataset& d);

private:
    TF_LiberacaoPrecoDetalhe* m_detalhe = nullptr;
    void abreParametros(const QVariant& empresa);
    QVariant empresaEscolhida();
};

extern TF_LiberacaoPreco* F_LiberacaoPreco;

} // namespace korva
