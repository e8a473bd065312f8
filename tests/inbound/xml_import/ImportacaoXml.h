#pragma once

// The XML import as the inbound list opens it: company 301's account at the
// fake document manager, the documents of its supplier and the drive of the
// import dialog and of the current mapping screen it shows.
#include "inbound/Lista.h"

#include "core/Shell.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "framework/NumEdit.h"
#include "inbound/detail/itens/ImportacaoNotaEntrada.h"
#include "inbound/xml_import/RetornoManagerXml.h"
#include "inbound/xml_import/U_Dados_XML_Novo.h"
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "support/ConfiguracaoTeste.h"
#include "support/DocumentoFiscalXml.h"
#include "support/FakeDocumentManager.h"
#include "support/UiDriver.h"
#include "ui/DBBandedTableView.h"
#include "ui/Edit.h"
#include "ui/RadioGroup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

#include <memory>
#include <tuple>

namespace korva::importacao_xml_teste {

using namespace Qt::StringLiterals;
using lista_entrada::kCnpjFornecedor;
using test::DocumentoFiscalXml;
using test::ScriptedDialogs;
using Tela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
using Mensagem = std::tuple<QString, ui::MsgType, QString>;

inline const QString kGrupo = u"grupo 301/a"_s;
inline const QString kUsuario = u"xml-usuario"_s;
// Characters a URL or header would mangle: only basic authentication carries it.
inline const QString kSenha = u"s&nh@:72ç"_s;
inline const QString kCnpjEmpresa = test::cnpjDe(u"556677880001"_s);
inline const QString kCnpjOutro = test::cnpjDe(u"998877660001"_s);
inline const QString kCpfProdutor = test::cpfDe(u"123456789"_s);

inline QString formatado(const QString& c)
{
    return u"%1.%2.%3/%4-%5"_s.arg(c.mid(0, 2), c.mid(2, 3), c.mid(5, 3), c.mid(8, 4), c.mid(12, 2));
}

// An NF-e 4.00 of the supplier addressed to company 301.
inline DocumentoFiscalXml nfe(int numero)
{
    DocumentoFiscalXml d = DocumentoFiscalXml::NFe();
    d.com(u"ide/nNF"_s, QString::number(numero)).com(u"ide/dhEmi"_s, u"2026-12-10T08:00:00-03:00"_s);
    d.com(u"emit/CNPJ"_s, kCnpjFornecedor).com(u"dest/CNPJ"_s, kCnpjEmpresa);
    d.com(u"total/ICMSTot/vNF"_s, u"1500.25"_s);
    return d;
}

// A CT-e of the supplier (a carrier too) addressed to company 301.
inline DocumentoFiscalXml cte(int numero, const QString& versao = u"4.00"_s)
{
    DocumentoFiscalXml d = DocumentoFiscalXml::CTe(versao);
    d.com(u"ide/nCT"_s, QString::number(numero)).com(u"ide/dhEmi"_s, u"2026-12-11T09:00:00-03:00"_s);
    d.com(u"emit/CNPJ"_s, kCnpjFornecedor).com(u"dest/CNPJ"_s, kCnpjEmpresa);
    d.com(u"vPrest/vTPrest"_s, u"320.00"_s);
    return d;
}

class ImportacaoXmlTest : public lista_entrada::ListaTest {
protected:
    // Each suite has a database of its own.
    static void SetUpTestSuite()
    {
        ListaTest::SetUpTestSuite();
        s_importacao = false;
    }

    void SetUp() override
    {
        ListaTest::SetUp();
        novoManager();
        if (!s_importacao) {
            exec(u"UPDATE korva_fis.empresa SET cgc = '%1' WHERE codigo_empresa = 301;"
                 "UPDATE korva_ven.entidade SET cpf_cnpj = '%2' WHERE id_entidade = 3001;"
                 "INSERT INTO korva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, uf) VALUES"
                 " (3101, 'Sítio do Produtor', 'F', '%3', 'MS');"
                 "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf,"
                 " natureza_estabelecimento) VALUES (3101, 3101, 'SÍTIO DO PRODUTOR', '%3', 'MS', 2);"
                 "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao,"
                 " utiliza_permissao_usuario, devolucao, solicitar_boletim_ocorrencia, contrato_despesa,"
                 " exige_ordem_compra_animais) VALUES (3101, 'Devolução de gado', 0, 0, 1, 0, 1),"
                 " (3102, 'Despesa de gado', 0, 0, 0, 1, 1), (3103, 'Despesa', 0, 0, 0, 1, 0);"
                 "INSERT INTO korva_nfe.parametros (codigo_empresa) VALUES (301) ON CONFLICT DO NOTHING;"_s
                     .arg(formatado(kCnpjEmpresa), kCnpjFornecedor, kCpfProdutor));
            s_importacao = true;
        }
        ajustes();
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    }

    void TearDown() override
    {
        qunsetenv("XDG_CONFIG_HOME");
        manager.reset();
        ListaTest::TearDown();
    }

    void novoManager()
    {
        manager = std::make_unique<test::FakeDocumentManager>(
            test::FakeDocumentManager::Credentials{kGrupo, kCnpjEmpresa, kUsuario, kSenha});
        manager->setDelimiter(u";"_s);
        manager->start();
    }

    // Company 301's account at the manager, then the SQL given (a column nulled).
    void ajustes(const QString& depois = {}, const QString& host = u"'http://127.0.0.1'"_s)
    {
        exec(u"UPDATE korva_nfe.parametros SET xml_host = %1, xml_porta = %2, xml_grupo = '%3', xml_usuario = '%4',"
             " xml_senha = '%5', edoc_delimitador = ';', identificacao_ambiente_nfe = 1 WHERE codigo_empresa = 301;"_s
                 .arg(host)
                 .arg(manager->port())
                 .arg(kGrupo, kUsuario, kSenha)
             + depois);
    }

    // The manager holds the text under the key.
    void guarda(const QString& chave, const QByteArray& texto)
    {
        manager->storeXml(chave, texto);
    }

    static void escolhe(ui::RadioGroup* g, int item)
    {
        const QList<QRadioButton*> botoes = g->findChildren<QRadioButton*>();
        ASSERT_GT(botoes.size(), item);
        QRadioButton* b = botoes[item];
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->text().toStdString();
        // A radio wider than its caption takes no click past it.
        test::UiDriver::clickAt(b, QPoint(b->height() / 2, b->height() / 2));
        ASSERT_EQ(g->itemIndex(), item);
    }

    // The list, "Importar XML" and the dialog, which drive fills and leaves.
    void naImportacao(ScriptedDialogs& dialogs, const std::function<void(TF_Dados_XML_Novo&)>& drive)
    {
        abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
            dialogs.expectModal([&](QWidget* w) {
                auto* d = qobject_cast<TF_Dados_XML_Novo*>(w);
                EXPECT_TRUE(d);
                if (d)
                    drive(*d);
                return 0;
            });
            EXPECT_TRUE(test::UiDriver::pressButton(l.btnImportarXML));
        });
    }

    // Types the text into the first edit and presses "&Importa".
    static void importa(TF_Dados_XML_Novo& d, const QString& texto)
    {
        d.edt_ChaveAcesso->setFocus();
        d.edt_ChaveAcesso->setText(texto);
        ASSERT_TRUE(test::UiDriver::pressButton(d.B_Importa));
    }

    // The mapping screen shows (the current one unless named); check reads it while it is shown.
    static void esperaTela(ScriptedDialogs& dialogs, const std::function<void(Tela&)>& check,
                           const QString& titulo = u"Importação de XML CTe 3.00 e NFe 4.00"_s)
    {
        dialogs.expectModal([check, titulo](QWidget* w) {
            auto* t = qobject_cast<Tela*>(w);
            EXPECT_TRUE(t);
            if (t) {
                EXPECT_EQ(t->windowTitle(), titulo);
                check(*t);
            }
            return 0;
        });
    }

    // An NF-e key of the manager holding the document: its screen's check.
    void importaNFe(const DocumentoFiscalXml& d, const std::function<void(Tela&)>& check)
    {
        guarda(d.chave(), d.xml());
        ScriptedDialogs dialogs;
        naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
            esperaTela(dialogs, check);
            importa(dlg, d.chave());
        });
    }

    // The errors the application's handler received, taken.
    QStringList erros()
    {
        const QStringList e = m_erros;
        m_erros.clear();
        return e;
    }

    // Every text the user was shown or the handler received.
    QString tudoMostrado(const ScriptedDialogs& dialogs) const
    {
        QStringList t = m_erros;
        for (const auto& r : dialogs.records())
            t << r.caption << r.text;
        return t.join(u'\n');
    }

    // A file of the test's folder with these bytes.
    QString arquivo(const QString& nome, const QByteArray& bytes)
    {
        const QString caminho = m_pasta.filePath(nome);
        QDir().mkpath(QFileInfo(caminho).path());
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return caminho;
    }

    // The screen after the NF-e's import, then drive with the dialogs (to
    // expect what the screen shows).
    void mapeia(const DocumentoFiscalXml& d, const std::function<void(Tela&, ScriptedDialogs&)>& drive)
    {
        guarda(d.chave(), d.xml());
        ScriptedDialogs dialogs;
        naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
            esperaTela(dialogs, [&](Tela& t) { drive(t, dialogs); });
            importa(dlg, d.chave());
        });
    }

    void mapeiaCTe(const DocumentoFiscalXml& d, const std::function<void(Tela&, ScriptedDialogs&)>& drive)
    {
        const QString caminho = arquivo(u"cte_"_s + QString::number(qHash(d.xml())) + u".xml"_s, d.xml());
        ScriptedDialogs dialogs;
        naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
            escolhe(dlg.RGPTIPO, 1);
            esperaTela(dialogs, [&](Tela& t) { drive(t, dialogs); });
            importa(dlg, caminho);
        });
    }

    // Date and category typed, the category left as a user leaves it.
    static void preenche(Tela& t, const QString& data, const QString& categoria)
    {
        t.edt_Data->setFocus();
        t.edt_Data->selectAll();
        test::UiDriver::type(data);
        t.edt_CategoriaEntrada->setFocus();
        t.edt_CategoriaEntrada->selectAll();
        test::UiDriver::type(categoria);
        test::UiDriver::tab();
    }

    static db::Field& campo(Tela& t, int linha, const char* nome)
    {
        t.RxMemoryData->setRecNo(linha + 1);
        return t.RxMemoryData->fieldByName(QLatin1String(nome));
    }

    // A cell typed over, as the grid's editor writes it, then the row posted.
    static void digita(Tela& t, int linha, const char* nome, const QString& texto)
    {
        const int coluna = t.grdItens->datasetModel()->columnOf(QLatin1String(nome));
        ASSERT_GE(coluna, 0) << nome;
        const QModelIndex i = t.grdItens->model()->index(linha, coluna);
        t.grdItens->setCurrentIndex(i);
        ASSERT_TRUE(t.grdItens->model()->flags(i) & Qt::ItemIsEditable) << nome;
        t.grdItens->model()->setData(i, texto);
        if (t.RxMemoryData->state() != db::DatasetState::Browse)
            t.RxMemoryData->post();
    }

    std::unique_ptr<test::FakeDocumentManager> manager;
    QTemporaryDir m_config;
    QTemporaryDir m_pasta;
    static inline bool s_importacao = false;
};


// The desktop's "open" of a file, recorded (its whole path); no print.
class AbridorXml : public Shell {
public:
    AbridorXml() { Shell::setInstance(this); }
    ~AbridorXml() override { Shell::setInstance(nullptr); }
    AbridorXml(const AbridorXml&) = delete;
    AbridorXml& operator=(const AbridorXml&) = delete;
    bool open(const QString& file) override
    {
        abertos << file;
        return true;
    }
    bool print(const QString&) override { return false; }
    QStringList abertos;
};

// An item of the supplier.
inline DocumentoFiscalXml::Grupo produto(DocumentoFiscalXml& d, const char* codigo, const char* cfop, const char* valor)
{
    DocumentoFiscalXml::Grupo i = d.item();
    i.com(u"prod/cProd"_s, QLatin1String(codigo)).com(u"prod/xProd"_s, u"Produto "_s + QLatin1String(codigo))
        .com(u"prod/CFOP"_s, QLatin1String(cfop)).com(u"prod/uCom"_s, u"KG"_s).com(u"prod/qCom"_s, u"10.0000"_s)
        .com(u"prod/vUnCom"_s, u"1.00"_s).com(u"prod/vProd"_s, QLatin1String(valor));
    return i;
}

} // namespace korva::importacao_xml_teste
