#pragma once

#include "framework/Form.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QDateEdit;
class QLineEdit;

namespace korva {

// The current product-mapping screen of received NF-e 4.00 and CT-e 3.00 and
// 4.00. Until the mapping itself is built this screen takes the hand-over
// (company, key, kind, supplier, XML), binds the XML to read its issuer and
// recipient, records the hand-over and tells the user the mapping is not
// available yet.
class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo : public Form {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(QWidget* parent = nullptr);
    ~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() override;

    double CodigoEmpresa = 0;
    QString UfEmpresa;
    QString nChaveAcesso;
    QString nEspecie;
    double codigo_fornecedor = 0;
    double ReduvIzo_CONTA = 0;
    double ReduvIzo_OBJETO_CUSTO = 0;
    QString ReduvIzo_DESCR_CONTA_CONTABIL_MC;
    QString ReduvIzo_DESCR_OBJETO_CUSTO_MC;
    // The XML document: its text, bound by ExecutaWS.
    struct {
        bool Active = false;
        QByteArray XML;
    } XMLDocument1;
    QDateEdit* edt_DataEmi;
    QDateEdit* edt_Data;
    QLineEdit* edt_CategoriaEntrada;
    QString CNPJEmitente;
    QString CNPJDestinatario;

    // Binds the XML as the kind's document ("NFE", else CT-e) and reads the
    // issuer's and the recipient's tax numbers; a text that is not such a
    // document raises its reader's message.
    void ExecutaWS(const QString& especie);
    void HabilitaDesabilitaImpostoEntradaAutomatico();
    void CarregaDadosNotaFiscal();
    void edt_CategoriaEntradaExit(QObject* Sender);
    // Creating the invoice is the mapping's: recorded, then "not available".
    void B_GravaClick(QObject* Sender);
    // The modal show of the list's generation: recorded, then the notice.
    int ShowModal();

    // One hand-over as the screen received it.
    struct Entrega {
        QString via; // "tela" (shown to the user) or "gravacao" (saved by code)
        double empresa = 0;
        QString uf, chave, especie, cnpjEmitente, cnpjDestinatario, categoria;
        double fornecedor = 0, conta = 0, objetoCusto = 0;
    };
    static QList<Entrega>& Entregas();

private:
    void registra(const char* via);
};
extern TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

} // namespace korva
