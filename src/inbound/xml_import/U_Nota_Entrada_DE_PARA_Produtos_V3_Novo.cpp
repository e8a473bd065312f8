#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/Excecao.h"
#include "framework/NotAvailable.h"
#include "inbound/detail/itens/ImportacaoNotaEntrada.h"
#include "inbound/xml_import/FiscalXmlDocument.h"
#include "inbound/xml_import/LeitorDocumentoFiscal.h"
#include "ui/Dialogs.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>

namespace korva {

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;

namespace {
const char* const kTitulo = "Importação de XML CTe 3.00 e NFe 4.00";
}

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo"));
    setWindowTitle(QString::fromUtf8(kTitulo));
    auto* f = new QFormLayout;
    edt_DataEmi = new QDateEdit(this);
    edt_DataEmi->setObjectName(QStringLiteral("edt_DataEmi"));
    edt_Data = new QDateEdit(this);
    edt_Data->setObjectName(QStringLiteral("edt_Data"));
    edt_CategoriaEntrada = new QLineEdit(this);
    edt_CategoriaEntrada->setObjectName(QStringLiteral("edt_CategoriaEntrada"));
    f->addRow(QString::fromUtf8("Emissão"), edt_DataEmi);
    f->addRow(QStringLiteral("Entrada"), edt_Data);
    f->addRow(QStringLiteral("Categoria"), edt_CategoriaEntrada);
    mainLayout()->addLayout(f);
    // A new screen ends the flag of the last Multi CT-e import.
    ImportacaoNotaEntrada::atual().vImportandoReduvIZo = false;
}

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo()
{
    if (F_Nota_Entrada_DE_PARA_Produtos_V3_Novo == this)
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
}

QList<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::Entrega>& TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::Entregas()
{
    static QList<Entrega> entregas;
    return entregas;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ExecutaWS(const QString& especie)
{
    XMLDocument1.Active = true;
    xml_import::FiscalXmlDocument documento;
    if (!documento.carrega(XMLDocument1.XML))
        throw Exception(documento.erro());
    const bool nfe = especie == QLatin1String("NFE");
    if (documento.especie() != (nfe ? xml_import::EspecieXml::NFe : xml_import::EspecieXml::CTe))
        throw Exception(xml_import::MensagemRaizInvalida());
    const xml_import::VinculoDocumento v = xml_import::LeVinculo(documento);
    CNPJEmitente = v.CNPJEmitente;
    CNPJDestinatario = v.CNPJDestinatario;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::HabilitaDesabilitaImpostoEntradaAutomatico() {}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaDadosNotaFiscal() {}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaExit(QObject*) {}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::registra(const char* via)
{
    Entrega e;
    e.via = QLatin1String(via);
    e.empresa = CodigoEmpresa;
    e.uf = UfEmpresa;
    e.chave = nChaveAcesso;
    e.especie = nEspecie;
    e.cnpjEmitente = CNPJEmitente;
    e.cnpjDestinatario = CNPJDestinatario;
    e.categoria = edt_CategoriaEntrada->text();
    e.fornecedor = codigo_fornecedor;
    e.conta = ReduvIzo_CONTA;
    e.objetoCusto = ReduvIzo_OBJETO_CUSTO;
    Entregas() << e;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_GravaClick(QObject*)
{
    registra("gravacao");
    throw NotAvailableYet(QString::fromUtf8(kTitulo));
}

int TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ShowModal()
{
    registra("tela");
    ui::Dialogs::instance().information(NotAvailableYet(QString::fromUtf8(kTitulo)).text());
    return QDialog::Rejected;
}

} // namespace korva
