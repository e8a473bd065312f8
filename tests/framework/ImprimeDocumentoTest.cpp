/*
 * Checks how TF_ImprimeDocumento fills stored models and previews or prints them, for word
 * processor files (type "D") and for reports described in JSON (type "R"). Each test stores a
 * model with its queries and parameters, queues the expected dialogs in ScriptedDialogs, and calls
 * the window's methods or clicks its buttons. The values of a list parameter go to
 * korva.clausula_in under the parameter's order number, and the stored queries read them back by
 * that key, so the two numbers must agree. Fakes for the shell, print queue, converter and report
 * printer record what would have left the program, and the assertions compare those records and
 * the files written.
 */
#include "db/Params.h"
#include "db/Query.h"
#include "framework/ModeloDocumento.h"
#include "framework/U_Preview.h"
#include "print/ReportViewer.h"
#include "print/ReportPrinter.h"
#include "framework/U_ImprimeDocumento.h"
#include "print/CurrentPrinter.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "framework/C_PesquisaGlobal5.h"
#include "ui/Abort.h"
#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/SpeedButton.h"
#include "ui/Tag.h"

#include "DocumentosTeste.h"

#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using korva::TF_ImprimeDocumento;
using korva::test::ScriptedDialogs;
using korva::test::UiDriver;
namespace db = korva::db;
namespace ui = korva::ui;
namespace doc = korva::test::documentos;
namespace md = korva::ModeloDocumento;

namespace {

// The master query of the models: one record per line of the list
// parameter (key 3), with the text parameter beside it. Stored SQL is in the
// module's dialect: a bare parameter in a select list takes a cast.
const QString sqlMestre = u"SELECT caracter AS valor, :CIDADE::varchar AS cidade "
                          u"FROM korva.clausula_in WHERE chave = 3 ORDER BY caracter"_s;

// The VALOR marker is cut across three runs, "<<VA", an italic "LO" and "R>>", so the filler finds
// it only if it joins the text of neighbouring runs. CIDADE stays whole in one run.
const QByteArray modeloDocx =
    doc::docx("<w:p><w:r><w:t>Valor &lt;&lt;VA</w:t></w:r><w:r><w:rPr><w:i/></w:rPr><w:t>LO</w:t></w:r>"
              "<w:r><w:t>R&gt;&gt; em &lt;&lt;CIDADE&gt;&gt;</w:t></w:r></w:p>");
// Here a span ends in the middle of the marker: "<<VAL" is inside it and "OR>>" after it.
const QByteArray modeloOdt =
    doc::odt("<text:p>Valor <text:span>&lt;&lt;VAL</text:span>OR&gt;&gt; em &lt;&lt;CIDADE&gt;&gt;</text:p>");
// In RTF the angle brackets are plain characters, not entities, which is why the preview test
// looks for leftover markers in both spellings.
const QByteArray modeloRtf = "{\\rtf1\\ansi Valor <<VALOR>> em <<CIDADE>>\\par}";

// GoogleTest builds a new fixture for each test, so the temporary folder and the fakes' records
// start afresh; a test that loops over cases has to clear a record itself.
class ImprimeDocumento : public korva::test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // With the tables emptied, each test can number its models from 1. Folder 1 belongs to
        // group 10, which holds the session's user, and folder 2 to group 20, which holds someone
        // else; a model's folder therefore decides whether the user can find it.
        exec(uR"sql(
            DELETE FROM korva.clausula_in;
            DELETE FROM korva.modelo_documento_parametro;
            DELETE FROM korva.modelo_documento_query;
            DELETE FROM korva.modelo_documento;
            DELETE FROM korva.grupo_documento_usuario;
            DELETE FROM korva.grupo_documento_pasta;
            DELETE FROM korva_ven.entidade;
            INSERT INTO korva.grupo_documento_pasta VALUES (1, 10), (2, 20);
            INSERT INTO korva.grupo_documento_usuario VALUES (10, upper(session_user)), (20, 'OUTRO_USUARIO');
        )sql"_s);
        // The current printer is shared by the whole process, so TearDown() resets it. The print
        // test expects this queue name in its records.
        korva::print::CurrentPrinter::set(u"fila_teste"_s);
    }
    void TearDown() override
    {
        korva::print::CurrentPrinter::reset();
        DbTest::TearDown();
    }

    static void modelo(int id, const QString& tipo, const QString& nomeArquivo, const QByteArray& blob,
                       int pasta = 1)
    {
        doc::insereModelo(id, tipo, nomeArquivo, blob, pasta);
    }
    static void consulta(int id, int modeloId, const QString& nome, const QString& sql, int master = 0,
                         int pesquisa = 0)
    {
        doc::insereConsulta(id, modeloId, nome, sql, master, pesquisa);
    }

    // The last three members have defaults, so a test may stop at valorDefault. A tail of "1, 11"
    // means searchable through query 11, and "0, 0, 1" means internal.
    struct Parametro {
        QString nome, label, tipo;
        int tamanho, ordem;
        QString valorDefault;
        int pesquisa = 0;
        int consulta = 0;
        int interno = 0;
    };
    void parametro(int modeloId, const Parametro& p)
    {
        db::Query q;
        // The INSERT names no columns, so the values must follow the table's column order. A
        // consulta of 0 stands for no query and is stored as NULL through NULLIF.
        q.setSql(u"INSERT INTO korva.modelo_documento_parametro VALUES (:modelo, :nome, :label, :tipo, :tamanho, "
                 u":ordem, :valor, :pesquisa, NULLIF(:consulta::numeric, 0), :interno)"_s);
        q.paramByName(u"modelo"_s).setAsInteger(modeloId);
        q.paramByName(u"nome"_s).setAsString(p.nome);
        q.paramByName(u"label"_s).setAsString(p.label);
        q.paramByName(u"tipo"_s).setAsString(p.tipo);
        q.paramByName(u"tamanho"_s).setAsInteger(p.tamanho);
        q.paramByName(u"ordem"_s).setAsInteger(p.ordem);
        q.paramByName(u"valor"_s).setAsString(p.valorDefault);
        q.paramByName(u"pesquisa"_s).setAsInteger(p.pesquisa);
        q.paramByName(u"consulta"_s).setAsInteger(p.consulta);
        q.paramByName(u"interno"_s).setAsInteger(p.interno);
        korva::test::asData(session(), [&] { q.execSQL(); });
    }

    // A model of the user's group fed by the master query, with a text and a
    // list parameter.
    void modeloComLista(int id, const QString& nomeArquivo, const QByteArray& blob)
    {
        modelo(id, u"D"_s, nomeArquivo, blob);
        // Multiplying by ten keeps the query ids of several models apart: model 1 gets query 10
        // and model 2 gets query 20.
        consulta(id * 10, id, u"MESTRE"_s, sqlMestre);
        // The default, Pelotas, differs from the Rio Grande that valores() passes, so a document
        // showing Rio Grande proves that the given value wins over the default.
        parametro(id, {u"CIDADE"_s, u"Cidade"_s, u"Caracter"_s, 120, 1, u"Pelotas"_s});
        // The order number 3 must match "chave = 3" in sqlMestre; with another number the master
        // query would not see the list.
        parametro(id, {u"LISTA"_s, u"Valores"_s, u"LISTA DE VALORES"_s, 80, 3, {}});
    }

    // The list is one string with a value per line. Its three lines become three rows of the
    // master query, and so three documents.
    static db::Params valores(const QString& cidade = u"Rio Grande"_s)
    {
        db::Params p;
        p.add(u"LISTA"_s, db::DataType::String).setAsString(u"10\n20\n30"_s);
        p.add(u"CIDADE"_s, db::DataType::String).setAsString(cidade);
        return p;
    }

    doc::PastaTemporariaTeste temp;
    doc::ShellFalso shell;
    doc::FilaFalsa fila;
};

TEST_F(ImprimeDocumento, PreviewFillsOneDocumentPerMasterRecordInEveryFormat)
{
    struct Caso {
        const char* formato;
        QString nomeArquivo;
        QByteArray modelo;
    };
    const Caso casos[] = {
        {"docx", u"contrato.docx"_s, modeloDocx},
        {"odt", u"contrato.odt"_s, modeloOdt},
        {"rtf", u"contrato.rtf"_s, modeloRtf},
    };
    int id = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.formato);
        modeloComLista(id, c.nomeArquivo, c.modelo);
        // The shell fake lives as long as the fixture, so the files opened by the previous format
        // are cleared before this one is compared.
        shell.abertos.clear();
        ScriptedDialogs dialogs;
        dialogs.expectMessage(md::ProcessoConcluido, ui::Ok, ui::MsgType::Information);
        {
            // The inner scope destroys the window first, so the checks below also show that the
            // filled files outlast it.
            TF_ImprimeDocumento tela;
            tela.VisualizaDocumentoSemTela(id, valores(), tela.B_Visualiza);
        }
        dialogs.verify();
        // The list was split into one row per line under key 3, and the rows are still there after
        // the documents are done.
        EXPECT_EQ(scalar(u"SELECT string_agg(caracter, ',' ORDER BY caracter) FROM korva.clausula_in "
                         u"WHERE chave = 3"_s),
                  u"10,20,30"_s);

        // A copy is named by the whole model name, the record's index and the extension again:
        // contrato.docx gives contrato.docx0.docx, contrato.docx1.docx and contrato.docx2.docx.
        const QString ext = QFileInfo(c.nomeArquivo).suffix();
        QStringList esperados;
        for (int i = 0; i < 3; ++i)
            esperados << c.nomeArquivo + QString::number(i) + u'.' + ext;
        EXPECT_EQ(shell.abertos, esperados);
        for (int i = 0; i < 3; ++i) {
            const QString texto = doc::conteudo(temp.caminho(esperados[i]));
            // Looks at the raw content for both the escaped and the plain form of the opening
            // brackets, so one check serves the XML formats and RTF.
            EXPECT_FALSE(texto.contains(u"&lt;&lt;"_s) || texto.contains(u"<<"_s)) << texto.toStdString();
            // Index 0 must read 10, index 1 must read 20 and index 2 must read 30, which ties each
            // file to its own master record and keeps the ORDER BY order.
            EXPECT_TRUE(doc::visivel(texto).contains(u"Valor %1 em Rio Grande"_s.arg((i + 1) * 10)))
                << texto.toStdString();
        }
        // The model itself was written under its file name.
        EXPECT_EQ(doc::leArquivo(temp.caminho(c.nomeArquivo)), c.modelo);
        // The earlier models stay in the tables while the loop runs, so each format needs its own
        // id.
        ++id;
    }
}

TEST_F(ImprimeDocumento, PrintGoesThroughTheConverterToTheChosenQueue)
{
    modeloComLista(1, u"contrato.docx"_s, modeloDocx);
    doc::ConversorFalso conversor;
    ScriptedDialogs dialogs;
    // The dialog is accepted with 2 copies, the number that ends each line of shell.impressos.
    dialogs.expectPrintSetup(true, 2);
    dialogs.expectMessage(md::ProcessoConcluido, ui::Ok, ui::MsgType::Information);
    TF_ImprimeDocumento tela;
    tela.ImprimeDocumentoSemTela(1, valores(), tela.B_Imprime);
    dialogs.verify();

    // Each entry holds the file, the queue and the copies. What gets printed is the converted PDF,
    // not the filled DOCX.
    EXPECT_EQ(shell.impressos, (QStringList{u"contrato.docx0.pdf fila_teste 2"_s, u"contrato.docx1.pdf fila_teste 2"_s,
                                            u"contrato.docx2.pdf fila_teste 2"_s}));
    EXPECT_TRUE(shell.abertos.isEmpty());
    // After each document: 500 ms, a look that finds the job, 500 ms more, a
    // look that finds the queue empty.
    EXPECT_EQ(fila.esperas, (QList<int>{500, 500, 500, 500, 500, 500}));
    // Three documents with two looks each make the six entries, all for the queue chosen in the
    // fixture.
    EXPECT_EQ(fila.filas, QStringList(6, u"fila_teste"_s));
    // Index 2 is the third record, so its PDF must carry the value 30.
    EXPECT_TRUE(doc::visivel(doc::conteudo(temp.caminho(u"contrato.docx2.pdf"_s))).contains(u"Valor 30"_s));
}

TEST_F(ImprimeDocumento, CancelledPrintDialogOrNoConverterPrintsNothing)
{
    modeloComLista(1, u"contrato.docx"_s, modeloDocx);
    // The length 16 counts the eight escaped bytes and the eight characters of " binario". The
    // space also ends the last hex escape, which would otherwise take in the "b" as another digit.
    modeloComLista(2, u"antigo.doc"_s, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 binario", 16));
    {
        doc::ConversorFalso conversor;
        ScriptedDialogs dialogs;
        // A converter is at hand here, so the empty conversion list shows that the dialog is asked
        // before any conversion is started.
        dialogs.expectPrintSetup(false);
        TF_ImprimeDocumento tela;
        tela.ImprimeDocumentoSemTela(1, valores(), tela.B_Imprime);
        dialogs.verify();
        EXPECT_TRUE(conversor.conversoes.isEmpty());
    }
    {
        // With no converter, both calls must end in the same message: printing a DOCX needs a PDF,
        // and previewing a .doc needs a DOCX to fill. No print dialog is queued, so the refusal
        // has to come before it.
        doc::ConversorFalso semConversor(false);
        ScriptedDialogs dialogs;
        dialogs.expectMessage(md::SemSoftware, ui::Ok, ui::MsgType::Error);
        dialogs.expectMessage(md::SemSoftware, ui::Ok, ui::MsgType::Error);
        TF_ImprimeDocumento tela;
        tela.ImprimeDocumentoSemTela(1, valores(), tela.B_Imprime);
        tela.VisualizaDocumentoSemTela(2, valores(), tela.B_Visualiza);
        dialogs.verify();
        EXPECT_EQ(dialogs.records().first().caption, md::CaptionAdvertencia);
    }
    // The recorders cover both blocks: neither the refused dialog nor the absent converter let a
    // file through.
    EXPECT_TRUE(shell.impressos.isEmpty());
    EXPECT_TRUE(shell.abertos.isEmpty());
}

TEST_F(ImprimeDocumento, LegacyDocIsFilledAsDocxAndConvertedBack)
{
    modeloComLista(1, u"antigo.doc"_s, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 binario", 16));
    doc::ConversorFalso conversor;
    // The fake hands this out as the DOCX made from the .doc, so the stored bytes need not be a
    // readable document.
    conversor.docxDoDoc = modeloDocx;
    ScriptedDialogs dialogs;
    dialogs.expectMessage(md::ProcessoConcluido, ui::Ok, ui::MsgType::Information);
    TF_ImprimeDocumento tela;
    tela.VisualizaDocumentoSemTela(1, valores(), tela.B_Visualiza);
    dialogs.verify();

    // The model is converted once and each filled copy once, which makes four conversions for
    // three records.
    EXPECT_EQ(conversor.conversoes,
              (QStringList{u"antigo.doc -> antigo.docx"_s, u"antigo.doc0.docx -> antigo.doc0.doc"_s,
                           u"antigo.doc1.docx -> antigo.doc1.doc"_s, u"antigo.doc2.docx -> antigo.doc2.doc"_s}));
    // The user is shown the .doc copies; the DOCX files between them are not opened.
    EXPECT_EQ(shell.abertos,
              (QStringList{u"antigo.doc0.doc"_s, u"antigo.doc1.doc"_s, u"antigo.doc2.doc"_s}));
    // The fake's .doc is the filled DOCX it was given.
    EXPECT_TRUE(doc::visivel(doc::conteudo(temp.caminho(u"antigo.doc1.doc"_s))).contains(u"Valor 20 em Rio Grande"_s));
}

TEST_F(ImprimeDocumento, StoredFileNamesAreCutToBareNames)
{
    // The first name keeps a usable last part, contrato.docx. The second ends in "..", which is no
    // file name, so that model must fail with a warning rather than be written anywhere.
    modeloComLista(1, u"../../x/contrato.docx"_s, modeloDocx);
    modeloComLista(2, u"modelos/.."_s, modeloDocx);
    ScriptedDialogs dialogs;
    dialogs.expectMessage(md::ProcessoConcluido, ui::Ok, ui::MsgType::Information);
    dialogs.expectMessage(md::FalhaWord, ui::Ok, ui::MsgType::Warning);
    TF_ImprimeDocumento tela;
    tela.VisualizaDocumentoSemTela(1, valores(), tela.B_Visualiza);
    tela.VisualizaDocumentoSemTela(2, valores(), tela.B_Visualiza);
    dialogs.verify();
    // Four files, all from the first model: the model itself and its three copies. The second
    // model adds none.
    EXPECT_EQ(temp.arquivos(), (QStringList{u"contrato.docx"_s, u"contrato.docx0.docx"_s, u"contrato.docx1.docx"_s,
                                            u"contrato.docx2.docx"_s}));
    // These look above the private folder, where the stored path would have led had its
    // directories been kept.
    EXPECT_FALSE(QFileInfo::exists(temp.caminho(u"../../x"_s)));
    EXPECT_FALSE(QFileInfo::exists(temp.caminho(u"../contrato.docx"_s)));
}

// Links another user planted at the names the model and its filled copies
// once had in the shared temporary folder: neither is followed, the files
// go to the session's private folder.
TEST_F(ImprimeDocumento, LinksPlantedAtTheOldNamesInTheSharedFolderAreNotFollowed)
{
    // Stands for a folder of the other user. It is separate from the fixture's folder, and
    // QTemporaryDir removes it at the end of the test.
    QTemporaryDir alheia;
    ASSERT_TRUE(alheia.isValid());
    const QString alvo = alheia.filePath(u"alvo"_s);
    {
        QFile f(alvo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("do outro usuario");
    }
    // One link sits at the name of the model and one at the name of the first filled copy, so both
    // kinds of write are covered.
    for (const QString& nome : {u"contrato.docx"_s, u"contrato.docx0.docx"_s})
        ASSERT_TRUE(QFile::link(alvo, temp.compartilhada(nome))) << nome.toStdString();
    modeloComLista(1, u"contrato.docx"_s, modeloDocx);
    ScriptedDialogs dialogs;
    dialogs.expectMessage(md::ProcessoConcluido, ui::Ok, ui::MsgType::Information);
    TF_ImprimeDocumento tela;
    tela.VisualizaDocumentoSemTela(1, valores(), tela.B_Visualiza);
    dialogs.verify();
    // Had a link been followed, the target would now hold the model or a filled copy instead of
    // this text.
    EXPECT_EQ(doc::leArquivo(alvo), QByteArray("do outro usuario"));
    EXPECT_EQ(doc::leArquivo(temp.caminho(u"contrato.docx"_s)), modeloDocx);
    // The model and its three copies, all in the private folder.
    EXPECT_EQ(temp.arquivos().size(), 4);
    QString pasta = korva::PastaPrivada();
    // Drops the trailing separator. With it, QFileInfo would take the folder itself as the path
    // and absolutePath() would not give the parent that the next check compares.
    pasta.chop(1);
    const QFileInfo privada(pasta);
    EXPECT_EQ(privada.absolutePath(), QFileInfo(temp.path()).absoluteFilePath());
    // Masks out the owner's bits and requires all six group and other bits to be clear.
    EXPECT_EQ(privada.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                       | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
}

TEST_F(ImprimeDocumento, ModelsOutsideTheUsersGroupsAreNotFound)
{
    modeloComLista(1, u"contrato.docx"_s, modeloDocx);
    // Folder 2 belongs to group 20, which the session's user is not in. The model exists, so only
    // the group rule can hide it.
    modelo(7, u"D"_s, u"outro.docx"_s, modeloDocx, 2);
    ScriptedDialogs dialogs;
    const QString naoLocalizado = u"Atenção! Documento não localizado. Por favor verifique."_s;
    dialogs.expectMessage(naoLocalizado, ui::Ok, ui::MsgType::Warning);
    TF_ImprimeDocumento tela;
    tela.edtDocumento->setText(u"1"_s);
    tela.edtDocumentoExit(tela.edtDocumento);
    EXPECT_EQ(tela.lblDocumento->text(), u"Contrato 1"_s);
    tela.edtDocumento->setText(u"7"_s);
    // The message is shown first, then SilentAbort leaves the handler. The test calls the handler
    // directly and so receives the exception itself.
    EXPECT_THROW(tela.edtDocumentoExit(tela.edtDocumento), ui::SilentAbort);
    // The controls built for model 1 must be gone too, or the box would offer parameters that do
    // not belong to the code now in the edit.
    EXPECT_EQ(tela.gbParametros->findChildren<QWidget*>().size(), 0);
    // The refused code left in the edit reads no model either.
    dialogs.expectMessage(u"Problemas ao buscar o modelo. Verifique o cadastro de modelos!"_s, ui::Ok,
                          ui::MsgType::Error);
    UiDriver::activate(&tela);
    UiDriver::pressButton(tela.B_Visualiza);
    dialogs.expectMessage(naoLocalizado, ui::Ok, ui::MsgType::Warning);
    TF_ImprimeDocumento semTela;
    // The path without the screen applies the same group rule and raises the same message and
    // abort.
    EXPECT_THROW(semTela.VisualizaDocumentoSemTela(7, valores(), semTela.B_Visualiza), ui::SilentAbort);
    dialogs.verify();
    EXPECT_TRUE(temp.arquivos().isEmpty());
}

// Builds one parameter of each kind and checks positions in pixels: searchable text, date,
// searchable list, a type with no control, and an internal one that must not appear at all.
TEST_F(ImprimeDocumento, ParameterControlsAreBuiltRowByRow)
{
    exec(u"INSERT INTO korva_ven.entidade (id_entidade, nome) VALUES (5, 'Transportes Sul'), (6, 'Frigo Norte')"_s);
    modelo(1, u"D"_s, u"contrato.docx"_s, modeloDocx);
    consulta(11, 1, u"ENTIDADES"_s, u"SELECT id_entidade AS codigo, nome FROM korva_ven.entidade ORDER BY 1"_s, 0, 1);
    parametro(1, {u"ENTIDADE"_s, u"Entidade"_s, u"Caracter"_s, 80, 1, {}, 1, 11});
    parametro(1, {u"INICIO"_s, u"Início"_s, u"Data"_s, 90, 2, {}});
    // The type is in lower case here and in capitals in modeloComLista(); both must give a list
    // control.
    parametro(1, {u"LISTA"_s, u"Valores"_s, u"lista de valores"_s, 80, 3, {}, 1, 11});
    parametro(1, {u"OUTRO"_s, u"Outro"_s, u"Booleano"_s, 80, 4, {}});
    parametro(1, {u"INTERNO"_s, u"Interno"_s, u"Caracter"_s, 80, 5, u"x"_s, 0, 0, 1});

    TF_ImprimeDocumento tela;
    tela.edtDocumento->setText(u"1"_s);
    tela.edtDocumentoExit(tela.edtDocumento);
    QGroupBox* caixa = tela.gbParametros;
    // Four rows of 25 and 28 more for the list.
    EXPECT_EQ(caixa->height(), 25 + 4 * 25 + 28);
    // Gives -1 when there is no such control, which is how the checks below state that one must be
    // absent.
    auto y = [&](const QString& nome) {
        QWidget* w = caixa->findChild<QWidget*>(nome);
        return w ? w->y() : -1;
    };
    // A label sits 3 below the top of its row, so that row 25 has its label at 28 and row 125 at
    // 128.
    EXPECT_EQ(y(u"lblENTIDADE"_s), 28);
    EXPECT_EQ(y(u"ENTIDADE"_s), 25);
    EXPECT_EQ(y(u"INICIO"_s), 50);
    EXPECT_EQ(y(u"LISTA"_s), 75);
    EXPECT_EQ(y(u"lblOUTRO"_s), 128); // the list pushes the next row 50 down
    EXPECT_EQ(y(u"OUTRO"_s), -1);     // another type: the label alone
    EXPECT_EQ(y(u"lblINTERNO"_s), -1);
    // The 80 is the tamanho stored for ENTIDADE. The search button lands at 186 and the
    // description at 211, so both move when the edit's width changes.
    EXPECT_EQ(caixa->findChild<QWidget*>(u"psqENTIDADE"_s)->x(), 104 + 80 + 2);
    EXPECT_EQ(caixa->findChild<QWidget*>(u"lblPsqENTIDADE"_s)->x(), 104 + 80 + 27);
    EXPECT_NE(caixa->findChild<QWidget*>(u"psqLISTA"_s), nullptr);
    // A list can be searched but holds many values, so it has a button and no description beside
    // it.
    EXPECT_EQ(caixa->findChild<QWidget*>(u"lblPsqLISTA"_s), nullptr);
    // The tag carries the parameter's order number, the same number that keys its values in
    // clausula_in.
    EXPECT_EQ(ui::tag(caixa->findChild<QWidget*>(u"LISTA"_s)), 3);

    // Leaving the searchable edit shows the second column of its row.
    auto* entidade = caixa->findChild<ui::Edit*>(u"ENTIDADE"_s);
    auto* descricao = caixa->findChild<QLabel*>(u"lblPsqENTIDADE"_s);
    // Code 6 is found; 9 does not exist and a blank is no code. Both of these must empty the
    // label, so that the name found for 6 does not stay beside them.
    for (const auto& [texto, esperado] : {std::pair{u"6"_s, u"Frigo Norte"_s}, {u"9"_s, u""_s}, {u" "_s, u""_s}}) {
        entidade->setText(texto);
        // Calls the exit handler directly, with no need to move the focus.
        entidade->onExit(entidade);
        EXPECT_EQ(descricao->text(), esperado) << texto.toStdString();
    }

    // The same code again keeps the controls; a blank code removes them and
    // the name stays.
    QWidget* antes = caixa->findChild<QWidget*>(u"ENTIDADE"_s);
    tela.edtDocumentoExit(tela.edtDocumento);
    // Comparing pointers shows that the controls were kept, not rebuilt alike, so what the user
    // typed in them would stay.
    EXPECT_EQ(caixa->findChild<QWidget*>(u"ENTIDADE"_s), antes);
    tela.edtDocumento->setText(u" "_s);
    tela.edtDocumentoExit(tela.edtDocumento);
    EXPECT_EQ(caixa->findChildren<QWidget*>().size(), 0);
    // Back to the height of a box with no rows.
    EXPECT_EQ(caixa->height(), 25);
    EXPECT_EQ(tela.lblDocumento->text(), u"Contrato 1"_s);
}

// The button beside a list must first store the unsaved list under its key and bind the other
// edits, since the search query depends on both. The query's test for NULL matters: a single NULL
// inside NOT IN would leave it with no rows at all.
TEST_F(ImprimeDocumento, ListSearchSeesTheListAndTheOtherParameters)
{
    exec(u"INSERT INTO korva_ven.entidade (id_entidade, nome) VALUES (5, 'Transportes Sul'), "
         u"(6, 'Transportes Norte'), (7, 'Frigo')"_s);
    modelo(1, u"D"_s, u"contrato.docx"_s, modeloDocx);
    // The search leaves out what the list holds and follows the prefix typed.
    consulta(11, 1, u"ENTIDADES"_s,
             u"SELECT id_entidade AS codigo, nome FROM korva_ven.entidade "
             u"WHERE id_entidade::text NOT IN (SELECT caracter FROM korva.clausula_in WHERE chave = 4 "
             u"AND caracter IS NOT NULL) AND nome LIKE concat(:PREFIXO::text, '%') ORDER BY 1"_s,
             0, 1);
    parametro(1, {u"PREFIXO"_s, u"Prefixo"_s, u"Caracter"_s, 80, 1, {}});
    // Order 4 is the key that the search query reads with "chave = 4".
    parametro(1, {u"LISTA"_s, u"Entidades"_s, u"LISTA DE VALORES"_s, 80, 4, {}, 1, 11});

    TF_ImprimeDocumento tela;
    tela.edtDocumento->setText(u"1"_s);
    tela.edtDocumentoExit(tela.edtDocumento);
    auto* prefixo = tela.gbParametros->findChild<ui::Edit*>(u"PREFIXO"_s);
    auto* lista = tela.gbParametros->findChild<ui::Memo*>(u"LISTA"_s);
    prefixo->setText(u"Transportes"_s);
    // Entity 5 is already in the list and 7 does not start with the prefix, so 6 alone is left to
    // offer.
    lista->setText(u"5"_s);

    // The search window is a global that must exist before the button is clicked. The test creates
    // it, and afterwards deletes it and clears the pointer.
    korva::F_PesquisaGlobal5 = new korva::TF_PesquisaGlobal5;
    ScriptedDialogs dialogs;
    QStringList listados;
    // The script closes the window itself by clicking B_OK, after copying the codes shown while
    // the query is still open.
    dialogs.expectModalDriven([&](QWidget*) {
        db::Query& q = *korva::F_PesquisaGlobal5->Query;
        for (int row = 0; row < q.recordCount(); ++row)
            listados << q.field(0).displayTextAt(row);
        UiDriver::click(korva::F_PesquisaGlobal5->B_OK);
    });
    tela.gbParametros->findChild<ui::SpeedButton*>(u"psqLISTA"_s)->click();
    dialogs.verify();
    delete korva::F_PesquisaGlobal5;
    korva::F_PesquisaGlobal5 = nullptr;
    EXPECT_EQ(listados, QStringList{u"6"_s});
    // The chosen code goes on a new line under the one typed, so picking adds to the list and does
    // not replace it.
    EXPECT_EQ(lista->text(), u"5\n6"_s);
}

// A report model in the system's own template: the header takes a field of
// the first master row, the items print under each entity.
const QByteArray modeloRelatorio = R"json({
  "formato": "korva-relatorio", "versao": 1, "titulo": "Entidades",
  "cabecalho": {"altura": 10, "elementos": [
    {"nome": "titulo", "x": 0, "y": 0, "largura": 120, "altura": 6, "texto": "Cliente: ", "campo": "NOME",
     "fonte": {"tamanho": 12, "negrito": true}}]},
  "rodape": {"altura": 6, "elementos": [
    {"nome": "pagina", "x": 150, "y": 0, "largura": 40, "altura": 5, "texto": "Página: ", "sistema": "pagina"}]},
  "bandas": [
    {"consulta": "ENTIDADES", "altura": 7, "elementos": [
      {"nome": "codigo", "x": 0, "y": 0, "largura": 20, "altura": 6, "texto": "Entidade ", "campo": "id_entidade"},
      {"nome": "nome", "x": 30, "y": 0, "largura": 80, "altura": 6, "campo": "nome"},
      {"tipo": "linha", "nome": "linha", "x": 0, "y": 6.5, "largura": 190, "altura": 0}]},
    {"consulta": "itens", "altura": 5, "elementos": [
      {"nome": "item", "x": 10, "y": 0, "largura": 60, "altura": 5, "texto": "- ", "campo": "ITEM"}]}
  ]
})json";

// Takes the place of the report printer for as long as it lives, and records each job as "title
// pages copies". Copying is disabled because the destructor of a copy would clear the registered
// instance while the first object was still in use.
class RelatorioGravado : public korva::print::ReportPrinter {
public:
    RelatorioGravado() { ReportPrinter::setInstance(this); }
    ~RelatorioGravado() override { ReportPrinter::setInstance(nullptr); }
    RelatorioGravado(const RelatorioGravado&) = delete;
    RelatorioGravado& operator=(const RelatorioGravado&) = delete;
    void print(const QList<korva::print::ReportPage>& pages, const QString& title, int copies) override
    {
        impressoes << QStringLiteral("%1 %2 %3").arg(title).arg(pages.size()).arg(copies);
    }
    QStringList impressoes;
};

// The texts of the data bands' items in page order, as "band: text".
QStringList linhasDados(const QList<korva::print::ReportPage>& paginas)
{
    // The page header and footer are left out by band name and drawn lines by kind, so the result
    // holds only the texts that come from query rows.
    QStringList saida;
    for (const auto& pagina : paginas)
        for (const auto& item : pagina.items)
            if (item.band != u"pageHeader"_s && item.band != u"pageFooter"_s &&
                item.kind == korva::print::ReportElement::Kind::Text)
                saida << item.band + u": "_s + item.text;
    return saida;
}

// Follows a report from stored JSON to pages: the master query gives the entities, the detail
// query runs for each of them, and both bands are laid out in turn. The preview is checked first,
// then printing on the same window.
TEST_F(ImprimeDocumento, ReportModelPreviewsMasterRowsWithTheirDetails)
{
    exec(u"INSERT INTO korva_ven.entidade (id_entidade, nome) VALUES (5, 'Transportes Sul'), (6, 'Frigo Norte'), "
         u"(7, 'Sem Itens')"_s);
    // A report has no file name: its JSON is read from the stored blob.
    modelo(1, u"R"_s, {}, modeloRelatorio);
    consulta(10, 1, u"ENTIDADES"_s,
             u"SELECT id_entidade, nome FROM korva_ven.entidade WHERE id_entidade >= :MINIMO "
             u"AND id_entidade <= :LIMITE::numeric ORDER BY 1"_s);
    // The last argument makes query 10 the master, whose id_entidade fills the parameter of the
    // same name. For entity 5 the pattern is "5-%", which takes 5-a and 5-b and leaves out 6-c.
    consulta(11, 1, u"ITENS"_s,
             u"SELECT caracter AS item FROM korva.clausula_in WHERE chave = 3 "
             u"AND caracter LIKE concat(:id_entidade::text, '-%') ORDER BY 1"_s,
             10);
    parametro(1, {u"MINIMO"_s, u"A partir de"_s, u"Numérico"_s, 60, 1, u"1"_s});
    parametro(1, {u"LISTA"_s, u"Itens"_s, u"LISTA DE VALORES"_s, 80, 3, {}});
    // A parameter of another type has no control and keeps its default.
    parametro(1, {u"LIMITE"_s, u"Até"_s, u"Inteiro"_s, 60, 2, u"6"_s});
    db::Params valores;
    // Replaces the default of 1. LIMITE is not passed and keeps its default of 6, which is what
    // holds entity 7 back.
    valores.add(u"MINIMO"_s).setAsString(u"5"_s);
    // The items are out of order and end with a line break: the sorting must come from the query,
    // and the break must add no item.
    valores.add(u"LISTA"_s).setAsString(u"6-c\n5-b\n5-a\n"_s);

    ScriptedDialogs dialogs;
    QList<korva::print::ReportPage> paginas;
    // Copies the pages while the preview is open, since the checks run after it has closed. If
    // some other window came up, the list would stay empty and the size check would stop the test
    // before paginas[0] is read.
    dialogs.expectModal([&](QWidget* w) {
        if (auto* preview = qobject_cast<korva::TF_Preview*>(w))
            paginas = preview->ppViewer1->pages();
        return int(QDialog::Accepted);
    });
    TF_ImprimeDocumento tela;
    tela.VisualizaDocumentoSemTela(1, valores, tela.B_Visualiza);
    dialogs.verify();
    ASSERT_EQ(paginas.size(), 1);
    // The fixed text is followed by the field of the first master row. The model asks for "NOME"
    // and the column is "nome", so field names match in either case.
    EXPECT_EQ(paginas[0].find(u"titulo"_s)->text, u"Cliente: Transportes Sul"_s);
    EXPECT_EQ(paginas[0].find(u"pagina"_s)->text, u"Página: 1"_s);
    // The items of each entity follow its own row, before the next entity starts. The band is
    // named as the model writes it, "itens", though the query is stored as ITENS.
    EXPECT_EQ(linhasDados(paginas),
              (QStringList{u"ENTIDADES: Entidade 5"_s, u"ENTIDADES: Transportes Sul"_s, u"itens: - 5-a"_s,
                           u"itens: - 5-b"_s, u"ENTIDADES: Entidade 6"_s, u"ENTIDADES: Frigo Norte"_s,
                           u"itens: - 6-c"_s}));
    // Each band at its own height, one under the other.
    const auto itens = paginas[0].itemsOf(u"itens"_s);
    // The positions below are read by index, so the count is asserted first.
    ASSERT_EQ(itens.size(), 3);
    // Items 5-a and 5-b are neighbours, so their distance is the band's height of 5.
    EXPECT_DOUBLE_EQ(itens[1].rect.top() - itens[0].rect.top(), 5);
    // Each entity row has three elements, codigo, nome and linha, so index 3 is the first one of
    // entity 6. It starts 5 below item 5-b, right where that band ends.
    EXPECT_DOUBLE_EQ(paginas[0].itemsOf(u"ENTIDADES"_s)[3].rect.top() - itens[1].rect.top(), 5);

    // Printing goes through the print dialog with its copies.
    RelatorioGravado impressora;
    dialogs.expectPrintSetup(true, 3);
    tela.ImprimeDocumentoSemTela(1, valores, tela.B_Imprime);
    // The second print is refused in the dialog and must leave no record.
    dialogs.expectPrintSetup(false);
    tela.ImprimeDocumentoSemTela(1, valores, tela.B_Imprime);
    dialogs.verify();
    // One job only: title Entidades, one page, three copies from the accepted dialog.
    EXPECT_EQ(impressora.impressoes, QStringList{u"Entidades 1 3"_s});
}

// BotaoClicado is raised while a button's work runs and lowered when it ends. Both buttons check
// it, so neither can start a second job from inside the first.
TEST_F(ImprimeDocumento, ToolBarButtonsShareOneGuardedHandler)
{
    exec(u"INSERT INTO korva_ven.entidade (id_entidade, nome) VALUES (5, 'Transportes Sul')"_s);
    modelo(1, u"R"_s, {}, modeloRelatorio);
    consulta(10, 1, u"ENTIDADES"_s,
             u"SELECT id_entidade, nome FROM korva_ven.entidade WHERE id_entidade >= :MINIMO::numeric ORDER BY 1"_s);
    consulta(11, 1, u"ITENS"_s,
             u"SELECT caracter AS item FROM korva.clausula_in WHERE caracter LIKE concat(:id_entidade::text, '-%')"_s,
             10);
    // Nothing is typed in this test, so the default of 1 is what the query gets, and entity 5
    // passes it.
    parametro(1, {u"MINIMO"_s, u"A partir de"_s, u"Numérico"_s, 60, 1, u"1"_s});
    TF_ImprimeDocumento tela;
    tela.edtDocumento->setText(u"1"_s);
    tela.edtDocumentoExit(tela.edtDocumento);

    // Clicks while the preview is open run nothing: no print dialog shows.
    ScriptedDialogs dialogs;
    // No other dialog is queued, so a click that got past the flag would bring up one the script
    // does not expect.
    dialogs.expectModal([&](QWidget* w) {
        EXPECT_TRUE(qobject_cast<korva::TF_Preview*>(w));
        EXPECT_TRUE(tela.BotaoClicado);
        UiDriver::click(tela.B_Imprime);
        UiDriver::click(tela.B_Visualiza);
        return int(QDialog::Accepted);
    });
    UiDriver::click(tela.B_Visualiza);
    dialogs.verify();
    // The flag must be lowered once the preview closes, or the print click below would do nothing.
    EXPECT_FALSE(tela.BotaoClicado);

    // The print button reaches the print branch of the same handler.
    RelatorioGravado impressora;
    dialogs.expectPrintSetup(true, 2);
    UiDriver::click(tela.B_Imprime);
    dialogs.verify();
    // One record shows that the click was taken as a print and not as another preview.
    EXPECT_EQ(impressora.impressoes.size(), 1);
    EXPECT_FALSE(tela.BotaoClicado);
}

// Every refusal must name its reason in a message and open no preview. The cases go further into
// the model one by one: not JSON, JSON of another format, the right format without bands, and a
// band whose query is not stored.
TEST_F(ImprimeDocumento, ReportModelsOfAnotherFormatAreRefused)
{
    struct Caso {
        const char* nome;
        QByteArray modelo;
        QString motivo;
    };
    const Caso casos[] = {
        {"modelo de outro programa", "\x0bTPF0TppReport", u"o modelo não está no formato de relatório do sistema"_s},
        {"outro JSON", R"({"formato": "outro"})", u"o modelo não está no formato de relatório do sistema"_s},
        {"sem bandas", R"({"formato": "korva-relatorio"})", u"o modelo não tem \"bandas\" de dados"_s},
        {"consulta que não existe", R"({"formato": "korva-relatorio", "bandas": [{"consulta": "NENHUMA"}]})",
         u"a banda nomeia a consulta \"NENHUMA\", que o modelo não tem"_s},
    };
    int id = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // No query is stored for these models, so NENHUMA cannot be found. Each case takes a new
        // id because the earlier rows stay in the table.
        modelo(id, u"R"_s, {}, c.modelo);
        ScriptedDialogs dialogs;
        // The fixed opening, the reason and a full stop make up the text, so the reasons in the
        // table above carry no stop of their own.
        dialogs.expectMessage(u"O formato do modelo de relatório não é suportado: "_s + c.motivo + u'.', ui::Ok,
                              ui::MsgType::Error);
        TF_ImprimeDocumento tela;
        // The refusal ends in the message and the call returns normally, unlike the SilentAbort
        // raised for a model that is not found.
        tela.VisualizaDocumentoSemTela(id, {}, tela.B_Visualiza);
        dialogs.verify();
        ++id;
    }
}

} // namespace
