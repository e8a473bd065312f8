#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>

class QWidget;

namespace korva {

// One authorised CT-e of the load list, as "Resolve" hands it over.
struct CTeEntrada {
    QVariant CodigoEmpresa;
    QString ChaveAcesso;
    QString Xml;
    QDateTime DataEmissao;
    // The order's protocol: where errors of the import are written.
    double ProtocoloIntegracao = 0;
    // The company's Multi CT-e parameters (0 when not set).
    double Categoria = 0;
    double Conta = 0;
    double ObjetoCusto = 0;
    QString DescricaoConta;
    QString DescricaoObjetoCusto;
};

// The inbound side of "Resolve"'s second phase: each authorised CT-e of the
// load list handed to the inbound XML import. The inbound subsystem
// implements it and the entry installs it at module start; integrations
// include nothing of the inbound screens.
class TImportacaoCTeEntrada {
public:
    virtual ~TImportacaoCTeEntrada() = default;
    // False while the mapping screen the import needs is not built yet.
    virtual bool Disponivel() const = 0;

    // The automatic inbound tax rules: in use, and their start (Null when
    // the configuration row is missing).
    virtual bool UtilizaImpostoEntradaAutomatico() const = 0;
    virtual QVariant RetornaInicioImpostoEntradaAuto() const = 0;
    // The order's last import error, in a statement of its own; an empty
    // text empties it.
    virtual void GravaLogErro(double ProtocoloIntegracao, const QString& Mensagem) = 0;
    // The CT-e made an inbound invoice through the mapping screens, unattended;
    // errors raised inside the screens' handlers meanwhile go to the order's
    // row. Raises the import's error.
    virtual void Importa(const CTeEntrada& CTe, QWidget* Dono) = 0;

    // The installed one; nullptr while none is.
    static TImportacaoCTeEntrada* instalada();
    static void instala(std::unique_ptr<TImportacaoCTeEntrada> importacao);
};

// The company's Multi CT-e parameters (one parameter, CODIGO_EMPRESA; its
// branch's row when it has none of its own), nulls as 0.
QString SqlParametroReduvIzo();

} // namespace korva
