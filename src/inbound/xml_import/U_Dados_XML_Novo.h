#pragma once

#include "framework/C_Form5.h"
#include "inbound/xml_import/ContextoImportacaoXml.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QAction;
class QLabel;

namespace korva {

namespace db {
class Query;
}
namespace net {
class HttpClient;
}
namespace ui {
class Edit;
class RadioGroup;
class SpeedButton;
}
class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

// The import dialog: an NF-e named by its access key and fetched from the
// document manager, or a CT-e read from a file or found by its key in a
// folder. It reads the document's layout version, hands it to the mapping
// screen of that version and shows the screen. The inbound list creates it
// with itself and releases it with itself.
class TF_Dados_XML_Novo : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Dados_XML_Novo(QWidget* parent = nullptr);
    ~TF_Dados_XML_Novo() override;

    ui::RadioGroup* RGPTIPO;
    ui::RadioGroup* RGTipoImportacao;
    QLabel* lblComando;
    ui::Edit* edt_ChaveAcesso;
    QLabel* lblChaveAcesso;
    ui::Edit* edtChaveAcesso;
    QLabel* lblCaminhoBackup;
    ui::Edit* edtCaminhoBackup;
    ui::SpeedButton* b_arquivo;
    ui::SpeedButton* btnImportacaoPasta;
    ui::SpeedButton* btnCaminhoBackup;
    ui::SpeedButton* B_Importa;
    QAction* Importar1;
    db::Query* Q_ParametrosEDoc;
    db::Query* Q_ConsultaNota;
    db::Query* Q_CNPJDestinatario;

    QVariant codEmpresa;
    bool FNotaEntradaNovo = false;
    // What the list lends the screens (refresh, detail, the manager's client).
    ContextoListaEntrada contextoLista;

    QString CNPJDestinatario() const { return FCNPJDestinatario; }
    void setCNPJDestinatario(const QString& v) { FCNPJDestinatario = v; }
    // What the dialog hands a mapping screen of the document it names.
    ContextoDialogoXml contextoDialogo();

    // Reads the company's settings, prepares the fetch and shows the dialog.
    void ImportaXML(QObject* Sender, const QVariant& CodigoEmpresa);
    // The mapping screen of the CT-e's version, its document handed over.
    void inicializaDePara(const QString& sXML, const QString& sEspecie);
    QString retornaVersao(const QString& sfile, const QString& retorno);
    QString retiraCaracteres(const QString& retorno);
    void salvarRegistro(const QString& dir, const QString& campo);
    QString carregarRegistro(const QString& campo);
    // Moves the file of the last folder import into its backup folder.
    void moverXML();

    void B_ImportaClick(QObject* Sender);
    void Importar1Click(QObject* Sender) { B_ImportaClick(Sender); }
    void rdgTipoDocumentoClick(QObject* Sender);
    void RGTipoImportacaoClick(QObject* Sender);
    void b_arquivoClick(QObject* Sender);
    void btnImportacaoPastaClick(QObject* Sender);
    void btnCaminhoBackupClick(QObject* Sender);
    void edt_ChaveAcessoExit(QObject* Sender);
    void edtCaminhoBackupExit(QObject* Sender);
    void FormShow(QObject* Sender) override;
    void FormKeyDown();

    bool modoDesenvolvedor() const { return vAtivaModoDesenvolvedor; }

private:
    void trataRetornoServidor(const QString& retorno);
    // The screen of the document's version, or null after the stand-in's
    // message of a screen not built.
    QDialog* criaTela(const QString& especie, const QString& versao);
    void importaNFe();
    QString buscaXmlNFe();
    bool verificaNFe(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela);
    void mostraTela(QDialog* tela);
    void mostraControlesPasta(bool pasta);
    static QString comExtensao(const QString& caminho);

    QString FCNPJDestinatario;
    QString m_versao;
    QString ServerURL;
    QString delimitador;
    QString m_ambiente;
    QString m_usuario, m_senha, m_grupo, m_cnpj;
    QString m_ufEmpresa;
    bool vAtivaModoDesenvolvedor = false;
    // The last folder import.
    QByteArray sXML;
    QString m_nomeArquivo;
    QString CaminhoChaveAcesso;
    QString CaminhoChaveAcessoBackup;
    std::unique_ptr<net::HttpClient> IdHTTP1;
};
extern TF_Dados_XML_Novo* F_Dados_XML_Novo;

} // namespace korva
