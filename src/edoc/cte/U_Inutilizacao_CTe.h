#pragma once

#include "framework/C_DetailGrid5.h"

#include <QString>

#include <memory>

class QComboBox;
class QLabel;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBEdit;
class DBGrid;
class DataSource;
class Edit;
class SpeedButton;
} // namespace ui
class ManagerEDoc;

// "Inutilização CTe": voids a range of CT-e numbers of a carrier entity at
// the authority through the document manager and keeps the accepted ranges.
class TF_Inutilizacao_CTe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // emitente: the centre's current CT-e emitter (entity id), 0 when none.
    explicit TF_Inutilizacao_CTe(QWidget* parent = nullptr, double emitente = 0);
    ~TF_Inutilizacao_CTe() override;

    void inutiliza();
    void enviaInutilizacao(const QString& inicial, const QString& final_, const QString& motivo, const QString& serie,
                           double empresa);
    void validaException(const QString& Retorno);
    void validaRetornoInutilizacao(const QString& Retorno);
    void setarProtocolo(const QString& texto);
    void setarRetorno(const QString& texto);
    void atualizaGrid();
    void setarEmitenteDefault();

    void FormShow(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void sbEmitenteClick(QObject* Sender);
    void edtEmitenteExit(QObject* Sender);

    ManagerEDoc& manager() { return *m_manager; }

    db::Query* Q_inutilizacaoCTe;
    db::Query* Q_Inutilizacoes;
    db::Query* Q_Empresas;
    ui::DataSource* DS_inutilizacaoCTe;
    ui::DataSource* DS_Inutilizacoes;
    QComboBox* cmbEmpresa;
    ui::Edit* edtEmitente;
    ui::SpeedButton* sbEmitente;
    QLabel* lblNomeEmitente;
    ui::DBEdit* edtSerie;
    ui::DBEdit* edtFaixaInicial;
    ui::DBEdit* edtFaixaFinal;
    ui::DBEdit* edtMotivo;
    ui::DBGrid* grdInutilizacoes;

    QString ServerURL;
    QString ProtocoloInutilizacaoCTe;
    QString RetornoInutilizacaoCTe;
    double EmitentePadrao = 0;

private:
    void novoRegistro();
    QVariant empresaEscolhida() const;
    // The carrier entity that generates CT-e with this code: its id and name.
    bool transportadoraPorCodigo(double codigo, double& id, QString& nome) const;

    std::unique_ptr<ManagerEDoc> m_manager;
    double m_emitenteCentro = 0;
};

} // namespace korva
