/*
 * Prints or previews the documents of the CT-e listed under key 16 of CLAUSULA_IN. Showing the
 * screen runs one query with a row per CT-e and kind of document, and its rows decide which boxes
 * can be ticked. A click first checks the boxes and every CT-e, then produces contracts and
 * declarations row by row from their models, and leaves freight letters and fuelling to the
 * centre. The steps share the current row of ppQ_Reports, the Software answer and m_consultas.
 * FormShow has to come before a click, since it opens the query and sets Software.
 */
#include "edoc/U_eDocImpressaoDocumentos.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc.h"
#include "framework/NotAvailable.h"
#include "print/CurrentPrinter.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace korva {

TF_eDocImpressaoDocumentos* F_eDocImpressaoDocumentos = nullptr;

namespace {

const QString msgInformeTipo = QStringLiteral("É Necessário Informar um Tipo de Documento!");
const QString msgNaoAutorizado = QStringLiteral("O CT-e %1 Não esta com situação Autorizada! Por favor Verifique.");
const QString msgRelatorio =
    QStringLiteral("O modelo %1 é um modelo de relatório, que não é impresso na impressão de documentos do CT-e.");

// One row per CT-e of key 16 and kind of document. The models are those of
// the user's document groups; own companies are told by their CGC.
const char* const sqlReports = R"sql(/*PRG# 4493*/
SELECT MD.ID_MODELO_DOCUMENTO, 'CO' TIPO, concat(MD.NOME_ARQUIVO, '-', C.ID_CTE) NOME_ARQUIVO, MD.MODELO,
       MD.TIPO TIPO_DOCUMENTO, C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO
  FROM KORVA_FIS.CTE C
  JOIN KORVA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  JOIN KORVA.MODELO_DOCUMENTO MD ON MD.ID_MODELO_DOCUMENTO = P.ID_MODELO_DOCUMENTO_CONTRATO
 WHERE C.ID_CTE IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 16)
   AND C.TIPO_CTE IN (0, 3)
   AND EXISTS (SELECT 1
                 FROM KORVA_FIS.CTE_VIAGEM_PEDIDO VP
                 JOIN KORVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM
                WHERE VP.ID_CTE = C.ID_CTE
                  AND V.SUBCONTRATACAO = 1
                  AND NOT EXISTS (SELECT 1
                                    FROM KORVA_VEN.ENTIDADE E
                                    JOIN KORVA_FIS.EMPRESA EM ON EM.CGC = E.CPF_CNPJ
                                   WHERE E.ID_ENTIDADE = V.SUBCONTRATADO_ID_ENTIDADE))
   AND MD.ID_GRUPO_DOCUMENTO_PASTA IN (SELECT GDP.ID_GRUPO_DOCUMENTO_PASTA
                                         FROM KORVA.GRUPO_DOCUMENTO_PASTA GDP, KORVA.GRUPO_DOCUMENTO_USUARIO GDU
                                        WHERE GDP.ID_GRUPO_DOCUMENTO = GDU.ID_GRUPO_DOCUMENTO
                                          AND GDU.USUARIO LIKE TRIM(upper(session_user)))
UNION ALL
SELECT MD.ID_MODELO_DOCUMENTO, 'DE' TIPO, concat(MD.NOME_ARQUIVO, '-', C.ID_CTE) NOME_ARQUIVO, MD.MODELO,
       MD.TIPO TIPO_DOCUMENTO, C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO
  FROM KORVA_FIS.CTE C
  JOIN KORVA_VEN.DOCUMENTOS_TRANSPORTADORA DT
    ON DT.CODIGO_EMPRESA = C.CODIGO_EMPRESA
   AND DT.ID_ENTIDADE = CASE C.TOMADOR_PAPEL
                          WHEN 0 THEN C.REMETENTE_ID_ENTIDADE
                          WHEN 1 THEN C.EXPEDIDOR_ID_ENTIDADE
                          WHEN 2 THEN C.RECEBEDOR_ID_ENTIDADE
                          WHEN 3 THEN C.DESTINATARIO_ID_ENTIDADE
                          WHEN 4 THEN C.TOMADOR_ID_ENTIDADE
                        END
  JOIN KORVA.MODELO_DOCUMENTO MD ON MD.ID_MODELO_DOCUMENTO = DT.ID_MODELO_DOCUMENTO
 WHERE C.ID_CTE IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 16)
   AND C.TIPO_CTE IN (0, 3)
   AND NOT EXISTS (SELECT 1 FROM KORVA_FIS.CTE S WHERE S.ID_CTE_SUBSTITUIDO = C.ID_CTE)
   AND MD.ID_GRUPO_DOCUMENTO_PASTA IN (SELECT GDP.ID_GRUPO_DOCUMENTO_PASTA
                                         FROM KORVA.GRUPO_DOCUMENTO_PASTA GDP, KORVA.GRUPO_DOCUMENTO_USUARIO GDU
                                        WHERE GDP.ID_GRUPO_DOCUMENTO = GDU.ID_GRUPO_DOCUMENTO
                                          AND GDU.USUARIO LIKE TRIM(upper(session_user)))
UNION ALL
SELECT 0, 'CA', NULL, NULL, NULL, C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO
  FROM KORVA_FIS.CTE C
 WHERE C.ID_CTE IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 16)
   AND C.TIPO_CTE IN (0, 3)
   AND EXISTS (SELECT 1
                 FROM KORVA_FIS.CTE_CARTA_FRETE CF
                WHERE CF.ID_CTE = C.ID_CTE
                  AND NOT EXISTS (SELECT 1
                                    FROM KORVA_VEN.ENTIDADE E
                                    JOIN KORVA_FIS.EMPRESA EM ON EM.CGC = E.CPF_CNPJ
                                   WHERE E.ID_ENTIDADE = CF.SUBCONTRATADO_ID_ENTIDADE))
UNION ALL
SELECT 0, 'AB', NULL, NULL, NULL, C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO
  FROM KORVA_FIS.CTE C
 WHERE C.ID_CTE IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 16)
   AND EXISTS (SELECT 1
                 FROM KORVA_FIS.CTE_VIAGEM_PEDIDO VP
                 JOIN KORVA_FIS.CTE_VIAGEM_ABASTECIMENTO A ON A.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM
                WHERE VP.ID_CTE = C.ID_CTE)
 ORDER BY 6, 2
)sql";

// The centre's own prints: of the centre that opened the screen, else of
// the one open.
TF_eDoc& centro(const QObject* tela)
{
    // The cast gives null both for a screen without a parent and for a parent of another class,
    // and either case falls through to the global centre.
    if (auto* dono = qobject_cast<TF_eDoc*>(tela->parent()))
        return *dono;
    // With no centre at all the call raises here, so callers can use the returned reference
    // without a test.
    if (!F_eDoc)
        throw NotAvailableYet(QStringLiteral("eDoc"));
    return *F_eDoc;
}

} // namespace

// Builds the four boxes and hands the query its text without opening it. The rows are read in
// FormShow, so key 16 may still be filled after the screen is constructed.
TF_eDocImpressaoDocumentos::TF_eDocImpressaoDocumentos(QWidget* parent) : TF_Print_Form5(parent), m_consultas(this)
{
    setObjectName(QStringLiteral("F_eDocImpressaoDocumentos"));
    setWindowTitle(QStringLiteral("Impressão de Documentos"));

    // One handler for both buttons, under the base's one-click guard.
    EventoImprimeFilho = [this](QObject* s) { B_VisualizaClick(s); };

    auto* corpo = new QWidget(this);
    auto* caixas = new QVBoxLayout(corpo);
    // Captions hold accented letters and are read as UTF-8; the object names are plain ASCII, for
    // which Latin-1 is enough.
    auto cria = [&](const char* nome, const char* texto) {
        auto* c = new QCheckBox(QString::fromUtf8(texto), corpo);
        c->setObjectName(QString::fromLatin1(nome));
        caixas->addWidget(c);
        return c;
    };
    chkContrato = cria("chkContrato", "Contrato Prestação Serviço");
    chkDeclaracao = cria("chkDeclaracao", "Declaração");
    chkCartaFrete = cria("chkCartaFrete", "Carta Frete");
    chkAbastecimento = cria("chkAbastecimento", "Abastecimento Viagem");
    mainLayout()->addWidget(corpo, 1);

    // The form is the query's parent and deletes it, so the defaulted destructor has nothing to
    // release by hand.
    ppQ_Reports = new db::Query(this);
    ppQ_Reports->setObjectName(QStringLiteral("ppQ_Reports"));
    ppQ_Reports->setSql(QString::fromUtf8(sqlReports));

    DiretorioTemp = PastaTemporaria();
}

TF_eDocImpressaoDocumentos::~TF_eDocImpressaoDocumentos() = default;

// Ties the TIPO codes written in the four branches of sqlReports to their boxes. A new branch
// needs its code here as well, or its rows enable no box. An unknown code gives null, which
// FormShow tests before using the result.
QCheckBox* TF_eDocImpressaoDocumentos::caixaDoTipo(const QString& Tipo) const
{
    if (Tipo == QLatin1String("CO"))
        return chkContrato;
    if (Tipo == QLatin1String("DE"))
        return chkDeclaracao;
    if (Tipo == QLatin1String("CA"))
        return chkCartaFrete;
    if (Tipo == QLatin1String("AB"))
        return chkAbastecimento;
    return nullptr;
}

// Resets the screen to the present selection each time it is shown: rerun the query, clear the
// boxes, then tick the kinds that have rows.
void TF_eDocImpressaoDocumentos::FormShow(QObject* Sender)
{
    TF_Print_Form5::FormShow(Sender);
    // Closed before it is opened so that a second showing runs the SELECT again and sees the CT-e
    // now under key 16, not the rows of the previous showing.
    ppQ_Reports->close();
    ppQ_Reports->open();
    // All four boxes are cleared and disabled before the scan; a kind without rows is not touched
    // by the loop and so stays unavailable.
    for (QCheckBox* c : {chkContrato, chkDeclaracao, chkCartaFrete, chkAbastecimento}) {
        c->setChecked(false);
        c->setEnabled(false);
    }
    // Repeated kinds do no harm, because enabling a box twice changes nothing. With the rows CO,
    // CO and AB, the contract and fuelling boxes end up enabled and ticked, and the other two stay
    // disabled.
    for (ppQ_Reports->first(); !ppQ_Reports->isEmpty() && !ppQ_Reports->eof(); ppQ_Reports->next()) {
        if (QCheckBox* c = caixaDoTipo(ppQ_Reports->fieldByName(QStringLiteral("TIPO")).asString())) {
            c->setEnabled(true);
            c->setChecked(true);
        }
    }
    // Asked at each showing and kept as text; produzDocumento reads it for each document instead
    // of looking for the converter again.
    Software = ModeloDocumento::TemConversor() ? QStringLiteral("OPENOFFICE") : QStringLiteral("NENHUM");
}

// Runs in two stages: checks that can stop the whole click, then production, where a failing
// contract or declaration costs only its own row. Nothing is printed or opened before both checks
// have passed.
void TF_eDocImpressaoDocumentos::B_VisualizaClick(QObject* Sender)
{
    TF_Print_Form5::B_VisualizaClick(Sender);
    auto& dialogs = ui::Dialogs::instance();
    // Any sender other than the print button means a preview.
    const bool imprimir = Sender == B_Imprime;
    // A disabled box was also unticked by FormShow, so testing the ticks alone is enough; an empty
    // query ends here too.
    if (!chkContrato->isChecked() && !chkDeclaracao->isChecked() && !chkCartaFrete->isChecked() &&
        !chkAbastecimento->isChecked()) {
        dialogs.warning(msgInformeTipo);
        ui::Abort();
    }
    // Looks at every row, including those of kinds the user has unticked, and stops at the first
    // CT-e refused. Only FORMA_EMISSAO 1 demands SITUACAO "A": a row with another SITUACAO stops
    // the click when its FORMA_EMISSAO is 1 and passes when it is 2.
    for (ppQ_Reports->first(); !ppQ_Reports->isEmpty() && !ppQ_Reports->eof(); ppQ_Reports->next()) {
        if (ppQ_Reports->fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("A") &&
            ppQ_Reports->fieldByName(QStringLiteral("FORMA_EMISSAO")).asInteger() == 1) {
            dialogs.warning(msgNaoAutorizado.arg(ppQ_Reports->fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString()));
            ui::Abort();
        }
    }

    if (chkContrato->isChecked() || chkDeclaracao->isChecked()) {
        // Counted afresh for each click; produzDocumento adds one per row it receives.
        cont = 0;
        // Gathers the files of all rows, so that a preview is opened once after the loop and not
        // once per document.
        QStringList visualizar;
        // The current row is the hidden argument of produzDocumento, so nothing called inside the
        // loop may move or reopen ppQ_Reports.
        for (ppQ_Reports->first(); !ppQ_Reports->isEmpty() && !ppQ_Reports->eof(); ppQ_Reports->next()) {
            const QString tipo = ppQ_Reports->fieldByName(QStringLiteral("TIPO")).asString();
            // Rows of the kinds CA and AB are passed over here: they carry no model, and the
            // centre prints them further down.
            if (!((tipo == QLatin1String("CO") && chkContrato->isChecked()) ||
                  (tipo == QLatin1String("DE") && chkDeclaracao->isChecked())))
                continue;
            // A failing document is reported and the next row follows; its
            // statements run under a savepoint when a transaction is open.
            ui::guard([&] {
                db::Session::defaultSession()->savepointCall([&] { produzDocumento(imprimir, visualizar); });
            });
            // Placed after the guard, so the queries made for one row are released before the next
            // row makes its own, also when the document failed.
            m_consultas.libera();
        }
        if (!imprimir)
            ModeloDocumento::Visualiza(visualizar);
    }

    // Called once per click and not once per row, and without any CT-e as argument; the same holds
    // for the fuelling print below.
    if (chkCartaFrete->isChecked())
        centro(this).imprimeCartaFrete(imprimir);
    if (chkAbastecimento->isChecked())
        centro(this).previewAbastecimentoViagem(imprimir);

    dialogs.information(ModeloDocumento::ProcessoConcluido, ModeloDocumento::CaptionAviso);
}

// Takes the current row from its data to finished files. Expected obstacles are told to the user
// and end in a plain return, while other exceptions travel to the guard around the call. Either
// way the caller goes on with the next row.
void TF_eDocImpressaoDocumentos::produzDocumento(bool Imprimir, QStringList& Visualizar)
{
    auto& dialogs = ui::Dialogs::instance();
    // Key 17 is emptied before the insert so that it holds this row's CT-e alone; without that,
    // the CT-e of earlier rows would pile up under it.
    LimpaClausulaIn(17);
    InsereClausulaIn(17, ppQ_Reports->fieldByName(QStringLiteral("ID_CTE")).asFloat());
    // Raised before the checks below, so rows that are then refused are counted as well.
    ++cont;

    // Tested before the model is read or any query is made, since a report model is refused
    // whether printing or previewing.
    if (ppQ_Reports->fieldByName(QStringLiteral("TIPO_DOCUMENTO")).asString() == QLatin1String("R")) {
        dialogs.warning(msgRelatorio.arg(ppQ_Reports->fieldByName(QStringLiteral("ID_MODELO_DOCUMENTO")).asString()));
        return;
    }
    // Read as bytes because the format is recognised from the content, not from the file name.
    // Without a converter, a preview of a model that is not a legacy .doc still goes on.
    const QByteArray modelo = ppQ_Reports->fieldByName(QStringLiteral("MODELO")).asBytes();
    // The converter is needed to print and for a legacy .doc.
    if (Software == QLatin1String("NENHUM") &&
        (Imprimir || FormatoDoConteudo(modelo) == FormatoDocumento::Doc)) {
        dialogs.error(ModeloDocumento::SemSoftware, ModeloDocumento::CaptionAdvertencia);
        return;
    }
    // The queries must exist before Prepara, which receives them together with the model.
    m_consultas.cria(ppQ_Reports->fieldByName(QStringLiteral("ID_MODELO_DOCUMENTO")).asFloat(),
                     ModeloDocumento::Consultas::Variante::CTe);
    QStringList documentos;
    // A converter can still prove to be missing here although the test above passed, and the user
    // then gets the same message as there.
    try {
        documentos = ModeloDocumento::Prepara(
            modelo, ppQ_Reports->fieldByName(QStringLiteral("NOME_ARQUIVO")).asString(), m_consultas, true);
    } catch (const ModeloDocumento::SemConversor&) {
        dialogs.error(ModeloDocumento::SemSoftware, ModeloDocumento::CaptionAdvertencia);
        return;
    } catch (const ModeloDocumento::FalhaPreparacao& e) {
        // An .odt failure shows one fixed text; for other formats the exception's own text is
        // shown.
        dialogs.warning(e.formato == FormatoDocumento::Odt ? ModeloDocumento::FalhaOpenOffice
                                                            : QString::fromStdString(e.what()));
        return;
    }
    // Printing sends this row's files at once, whereas a preview only adds them to the caller's
    // list. Files already printed therefore stay printed if a later row fails.
    if (Imprimir)
        ModeloDocumento::Imprime(documentos, print::CurrentPrinter::name(), 1);
    else
        Visualizar << documentos;
}

} // namespace korva
