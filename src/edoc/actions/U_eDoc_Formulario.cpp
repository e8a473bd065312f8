// Invoices of a company without NF-e printed on pre-printed paper forms, each
// with the stored layout of its category, then marked printed ('A').
#include "edoc/U_eDoc.h"

#include "db/Field.h"
#include "db/Query.h"
#include "edoc/actions/U_LayoutNotaFiscal.h"
#include "edoc/actions/U_eDocValidaNumeroNota.h"
#include "edoc/actions/U_eDoc_Formulario_Sql.h"
#include "edoc/nfe/U_eDoc_NFe_Situacao.h"
#include "framework/RelatorioModelo.h"
#include "print/CurrentPrinter.h"
#include "print/FormularioPapel.h"
#include "print/ReportPrinter.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QDialog>
#include <QScopeGuard>

#include <memory>

namespace korva {

namespace {

// Prints the ticked invoices as one batch and marks them once the batch has gone out. The print
// button checks the selection, has the invoice number confirmed, and then, for each invoice,
// reloads three shared queries, builds a report from the stored layout and adds its pages to the
// batch. Ids are collected along the way, and their status changes only after the batch is
// concluded. On an error the invoices already composed are still printed and marked before the
// error goes on. The queries and the current report are members of the form, reused from one
// invoice to the next.
db::Query* consulta(QObject* dono, db::Query*& q, const char* nome, const QString& sql)
{
    // Created on first use and kept in the caller's member through the reference, so the SQL text
    // counts only on the first call; later calls return the same query with whatever parameters
    // and rows it last had.
    if (!q) {
        q = new db::Query(dono);
        q->setObjectName(QString::fromLatin1(nome));
        q->setSql(sql);
    }
    return q;
}

// False after its message when the selection may not be printed.
bool verificaSelecaoFormulario(db::Query& selecao)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    if (selecao.isEmpty()) {
        d.warning(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
        return false;
    }
    // Exactly 50 invoices pass; 51 are refused.
    if (selecao.recordCount() > 50) {
        d.warning(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 Notas"));
        return false;
    }
    // One invoice outside status 'D' refuses the whole selection. Printing moves an invoice out of
    // 'D', so it can't be printed a second time from here.
    for (int r = 0; r < selecao.recordCount(); ++r)
        if (selecao.fieldByName(QStringLiteral("SITUACAO")).valueAt(r).toString() != QLatin1String("D")) {
            d.warning(QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!"));
            return false;
        }
    return true;
}

// The layout prints on the preference's printer, the module's choice put back after.
class ImpressoraDoLayout {
public:
    explicit ImpressoraDoLayout(const QString& fila)
    {
        // With no queue name m_trocou stays false, and the destructor then leaves the printer
        // alone.
        if (fila.isEmpty())
            return;
        m_trocou = true;
        // The output file and the name are both read before set() changes the current printer;
        // afterwards the earlier choice could no longer be known.
        m_arquivo = print::CurrentPrinter::outputFile();
        m_fila = print::CurrentPrinter::name();
        print::CurrentPrinter::set(fila);
    }
    ~ImpressoraDoLayout()
    {
        if (!m_trocou)
            return;
        // An output file takes precedence over a printer name. If neither was set before, reset()
        // returns to having no explicit choice.
        if (!m_arquivo.isEmpty())
            print::CurrentPrinter::setOutputFile(m_arquivo);
        else if (!m_fila.isEmpty())
            print::CurrentPrinter::set(m_fila);
        else
            print::CurrentPrinter::reset();
    }
    // A copy would put the earlier printer back a second time, at the end of its own life.
    ImpressoraDoLayout(const ImpressoraDoLayout&) = delete;
    ImpressoraDoLayout& operator=(const ImpressoraDoLayout&) = delete;

private:
    bool m_trocou = false;
    QString m_arquivo;
    QString m_fila;
};

} // namespace

void TF_eDoc::AtribuiPropriedadesImpressora()
{
    TF_LayoutNotaFiscal layout(this);
    layout.SetCustomForm(QStringLiteral("Custom"), 18, 18);
}

// Called for each invoice before its queries are closed, so the previous report, which was built
// on those queries, is gone by then. Without a preference row the printer name stays empty.
void TF_eDoc::CriaNovoReport()
{
    m_relatorioLayout.reset();
    m_impressoraLayout.clear();
    if (Q_UsuarioPreferencias->active() && !Q_UsuarioPreferencias->isEmpty())
        m_impressoraLayout = Q_UsuarioPreferencias->fieldByName(QStringLiteral("IMPRESSORA")).asString().trimmed();
}

void TF_eDoc::btnImprimeNotaClick(QObject*)
{
    db::Query& selecao = *selecionarNFe();
    // In every case the list is read again with the selection ticked.
    const auto remarca = qScopeGuard([&] { marcarSelecionados(selecao); });
    if (!verificaSelecaoFormulario(selecao))
        return;
    try {
        AtribuiPropriedadesImpressora();
        selecao.first();
        auto confirmacao = std::make_unique<TF_eDocValidaNumeroNota>(this);
        confirmacao->v_numero_nota = selecao.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asFloat();
        // Cancelling the number dialog prints nothing and changes no status; the list is still
        // read again by the guard above.
        if (ui::Dialogs::instance().showModal(confirmacao.get()) != QDialog::Accepted)
            return;
        db::Query* nota = consulta(this, Q_NotaFiscal, "Q_NotaFiscal", kSqlNotaFiscalFormulario);
        db::Query* itens = consulta(this, Q_ItemNota, "Q_ItemNota", kSqlItemNotaFormulario);
        db::Query* layout = consulta(this, ppQ_Reports, "ppQ_Reports", kSqlLayoutFormulario);
        // Every invoice in one job, so that a file holds them all; each is
        // marked printed once its pages went out.
        ImpressoraDoLayout impressora(m_impressoraLayout);
        // Declared after impressora and so destroyed before it: the earlier printer comes back
        // only when the batch object is gone.
        print::ReportPrinter::Lote lote;
        QList<double> guardadas;
        const auto imprimeGuardadas = [&] {
            // The batch is concluded before any status changes. If this throws, no invoice in the
            // list is marked and all of them can be selected again.
            lote.conclui();
            for (double id : std::as_const(guardadas))
                setarSituacaoNotaImpressa(id);
            guardadas.clear();
        };
        try {
        for (selecao.first(); !selecao.eof(); selecao.next()) {
            const double id = selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
            CriaNovoReport();
            // Both queries are closed and opened again with the new id, because they still hold
            // the previous invoice's rows.
            for (db::Query* q : {nota, itens}) {
                q->close();
                q->paramByName(QStringLiteral("id_nota_fiscal")).setAsFloat(id);
                q->open();
            }
            const double idLayout = nota->fieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).asFloat();
            layout->close();
            layout->paramByName(QStringLiteral("id_layout_nota_fiscal")).setAsFloat(idLayout);
            // A null, zero or negative layout id counts as no layout, and the layout query isn't
            // even opened. An id that matches no record is caught below by the empty result.
            bool semLayout = nota->fieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).isNull() || idLayout <= 0;
            if (!semLayout) {
                layout->open();
                semLayout = layout->isEmpty();
            }
            if (semLayout) {
                ui::Dialogs::instance().warning(QStringLiteral("Layout não cadastrado na Categoria ") +
                                                nota->fieldByName(QStringLiteral("DESC_CATEGORIA")).asString() +
                                                QStringLiteral("! Por favor, verifique!"));
                ui::Abort();
            }
            const QString nome = layout->fieldByName(QStringLiteral("DESCRICAO")).asString();
            // The report takes the layout's stored bytes and the two open queries under the names
            // given here. Both queries must stay open on this invoice until generate() has run.
            m_relatorioLayout = std::make_unique<RelatorioModelo>(
                layout->fieldByName(QStringLiteral("LAYOUT")).asBytes(),
                RelatorioModelo::ConsultasNomeadas{{QStringLiteral("RBpp_NotaFiscal"), nota},
                                                   {QStringLiteral("RBpp_ItemNota"), itens}},
                nome);
            print::PageReport& r = m_relatorioLayout->relatorio();
            // A current paper form overrides the page size of the stored layout; without one the
            // layout's own size holds.
            if (const auto formulario = print::FormulariosPapel::atual())
                r.paperSize = formulario->tamanho;
            print::ReportPrinter::instance().print(r.generate(), r.title, 1);
            // Added only after print() returned, so an invoice that fails while being composed is
            // never marked. If the third of five throws, the list holds the first two.
            guardadas.append(id);
        }
        } catch (...) {
            // The run stops here; what was composed before still prints.
            const std::exception_ptr erro = std::current_exception();
            imprimeGuardadas();
            // The first error goes on to the outer handlers, which log it in red or, for a silent
            // abort, pass it on without a log line.
            std::rethrow_exception(erro);
        }
        // Stands outside the inner try, so a failure while concluding or marking isn't answered by
        // a second run of the same steps in the handler above.
        imprimeGuardadas();
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        // The run stops here; what printed before stays printed.
        exibirLog(QString(), Qt::red);
        exibirLog(ui::exceptionText(std::current_exception()), Qt::red);
    }
}

} // namespace korva
