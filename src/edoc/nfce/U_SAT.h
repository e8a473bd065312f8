#pragma once

#include "core/Excecao.h"
#include "edoc/U_eDoc_Manager.h"
#include "edoc/nfce/U_eDoc_NFCe_Retorno.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QTextEdit;

namespace korva {

namespace db {
class Query;
class Session;
} // namespace db

// The SAT does not know the coupon.
class TRegistroNaoEncontrado : public Exception {
public:
    using Exception::Exception;
};

// The invisible holder of the SAT queries and of the client of the SAT
// service (the manager's client, on the point of sale's own address).
class TF_SAT : public QWidget {
    Q_OBJECT
public:
    TF_SAT();
    ~TF_SAT() override;

    // The lines "NAME=value" of the current row's columns up to FIM.
    void GerarTags(QStringList& arquivo, db::Query& Q_Tags);
    static QString ReplaceCaracteres(const QString& value);

    db::Query* Q_PDV_CUPOM;
    db::Query* Q_PDV_CUPOM_DBE;
    db::Query* Q_PARAMETRO_PDV;
    db::Query* Q_TagsSAT;
    db::Query* Q_TagsSatItem;
    db::Query* Q_TagsRecebCupom;
    std::unique_ptr<ManagerEDoc> IdHTTP1;
};

extern TF_SAT* F_SAT;

// One exchange with the SAT service of a point of sale, for one coupon or
// for the point of sale only (printing).
class TSAT {
public:
    TSAT(double id_cupom, TTipoConexao tipoConexao);
    explicit TSAT(double sequencialPDV);
    // Destroy: frees F_SAT.
    ~TSAT();
    TSAT(const TSAT&) = delete;
    TSAT& operator=(const TSAT&) = delete;

    TRetornoManager enviarCFESat(int vExisteCST900, TNFCe& rCFe, db::Query& q_Parametros, QTextEdit* mmFita);
    void GerarTX2Sat(int vExisteCST900, TNFCe& rCFe, db::Query& q_Parametros, QTextEdit* mmFita);
    TRetornoManager ConsultarCFeSAT();
    TRetornoManager CancelarCFESAT(const QString& Chave_Acesso, const QString& justificativa);
    QString ImprimirCFE(const QString& chaveAcesso);

    QString descricao() const { return FDescricao; }
    QString chave() const { return FChave; }
    QString numeroCupom() const { return FNumeroCupom; }
    QString protocolo() const { return FProtocolo; }
    QString delimitador() const { return FDelimitador; }
    QString Stat() const { return FStat; }
    QString NomeImpressora() const { return FNomeImpressora; }
    QString Serie() const { return FSerie; }

private:
    void carregaCupom(double id_cupom, TTipoConexao tipoConexao);
    void carregaPDV(double sequencialPDV);
    void configuraCliente();
    QString endereco(const QString& caminho) const;
    void atualizarCupomSAT(const QString& situacao);
    void gravarTX2SAT(const QString& texto);

    QString FPortaSat;
    QString FIpSat;
    QString FSerie;
    double FSequencialPDV = 0;
    QString FIdCupom;
    QString FDelimitador;
    QString FDescricao;
    QString FChave;
    QString FNumeroCupom;
    QString FProtocolo;
    QString FStat;
    QString FNumeroCupomConsulta;
    QString FNomeImpressora;
    QString FFormaImpressao;
    QString FDataEmissao;
    QString FHoraEmissao;
    db::Session* m_sessao = nullptr;
};

} // namespace korva
