// The header rules of the inbound invoice: the events of the list's query,
// which the detail screen edits, so they run whoever posts the row.
#include "inbound/list/U_Nota_Entrada_Novo.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Fiscal.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_NovoSql.h"
#include "inbound/detail/itens/ImportacaoNotaEntrada.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QLabel>
#include <QSet>
#include <QTabWidget>

#include <stdexcept>

namespace korva {

namespace {

// Shared by the two complement refusals in BeforePost, which pass it to recusa as the caption of
// the box. Unattended it goes unused, since recusa then throws the text alone.
const QString kAdvertencia = S(".:: Advertência ::.");

// Gives the session the query itself works in and falls back to the default one. The helper
// statements have to share the connection of the row being posted: the numbering lock and the
// bulletin update belong to the save's transaction, and on another session they would neither be
// held nor rolled back with it.
db::Session& sessao(db::Query& q)
{
    return q.session() ? *q.session() : *db::Session::defaultSession();
}

// One row of a statement with named parameters.
db::Result consulta(db::Query& q, const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    // Values are bound by name and not pasted into the text, so quotes in a series or species
    // cannot break a statement. A name used twice in the SQL, as :EMPRESA is in the numbering
    // union, is listed here once.
    db::Params p;
    for (const auto& [nome, valor] : valores)
        p.add(QLatin1String(nome)).setValue(valor);
    return sessao(q).exec(sql, p);
}

// An unattended import has no one to read a box or answer a question: its
// close is refused with the check's text, which the importer records.
bool semUsuario()
{
    // Read from the importer at each call and not kept, so the same rule answers differently for a
    // form in use and for an import run in the same process.
    return ImportacaoNotaEntrada::atual().vImportacaoAutomatica;
}

// Marked noreturn because callers go on as if the refused case were impossible: they read row 0
// right after a rows() == 0 refusal, with no else. Both ways out must therefore leave by an
// exception; a path that returned would be undefined behaviour.
[[noreturn]] void recusa(const QString& texto, ui::MsgType tipo, const QString& legenda = {})
{
    // The throw comes before any dialog, so an unattended run does not stop on a box that waits
    // for a click. The text travels in the exception instead.
    if (semUsuario())
        throw Exception(texto);
    ui::Dialogs::instance().message(texto, tipo, ui::Ok, legenda);
    ui::Abort();
}

// A question: No (or no one to answer it) refuses.
void confirma(const QString& texto, ui::MsgType tipo)
{
    // Unattended, the question itself becomes the error text. An import therefore cannot pass a
    // rule that a user could have accepted, such as the repeated invoice.
    if (semUsuario())
        throw Exception(texto);
    // Tested against Yes and not against No, so any other result of the box also stops the save.
    // Returning normally means the user agreed, and callers carry on with the next statement.
    if (ui::Dialogs::instance().message(texto, tipo, ui::Yes | ui::No) != ui::Yes)
        ui::Abort();
}

// Puts the cursor on the field that caused a refusal. A null, hidden or disabled widget is
// skipped, so callers can pass a control on a tab that is not showing. It must run before Abort,
// which does not come back.
void foca(QWidget* w)
{
    if (w && w->isVisible() && w->isEnabled())
        w->setFocus();
}

} // namespace

// Fills a new row with its defaults. The order matters in one place: the company has to be set
// before the query that reads its name, state and country. The key is drawn here and not at the
// save, so BeforePost can already use it to leave this row out of its own searches.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterInsert()
{
    db::Query& q = *Q_Nota_Entrada;
    // Shorthand used through the handler: fieldByName for a column the query is expected to have,
    // returned by reference so that the setters write to the current row.
    auto campo = [&q](const char* c) -> db::Field& { return q.fieldByName(QLatin1String(c)); };
    campo("TIPO_FRETE").setAsString(QStringLiteral("C"));
    campo("SEQUENCIAL_NOTA_ENTRADA").setAsFloat(ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_NOTA_ENTRADA")));
    // The list's company filter decides the company of the new invoice. A key that is empty or not
    // a number converts to 0, and 0 falls back to the current company: filter 3 gives company 3,
    // no choice gives EmpresaAtual().
    const double selecionada = Combo_Empresa->keyValue().toDouble();
    campo("CODIGO_EMPRESA").setAsFloat(selecionada != 0 ? selecionada : EmpresaAtual().toDouble());
    const db::Result e = consulta(q,
                                  QStringLiteral("SELECT E.RAZAO_SOCIAL, E.UF, P.CODIGO_PAIS FROM KORVA_FIS.EMPRESA E"
                                                 " JOIN KORVA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS"
                                                 " WHERE E.CODIGO_EMPRESA = :EMPRESA"),
                                  {{"EMPRESA", campo("CODIGO_EMPRESA").value()}});
    // The joins are inner, so a company without a matching country row returns nothing. The name,
    // state, country and series are then left as the insert made them, with no error.
    if (e.rows() > 0) {
        campo("RAZAO_SOCIAL_EMPRESA").setAsString(e.text(0, 0));
        campo("UF_EMPRESA").setAsString(e.text(0, 1));
        campo("CODIGO_PAIS").setAsString(e.text(0, 2));
        // Compared as trimmed text, so padding in the country column does not matter. A company
        // under code 598 starts with series A; for other codes the series stays open for the user.
        if (e.text(0, 2).trimmed() == QLatin1String("598"))
            campo("SERIE").setAsString(QStringLiteral("A"));
    }
    campo("CONFERIDA").setAsString(QStringLiteral("N"));
    // The date comes from the server and not from the workstation clock. The empty QTime makes it
    // midnight, so later comparisons with other dates do not depend on the hour at which the row
    // was created.
    campo("DATA_ENTRADA").setAsDateTime(QDateTime(DataServidor().date(), QTime()));
    campo("SENHA").setAsFloat(ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_SENHA_NOTA")));
    // Set to an explicit zero and not left null, so that sums over these amounts have a number to
    // work with.
    for (const char* c :
         {"SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_IPI", "VALOR_SERVICO"})
        campo(c).setAsFloat(0);
    // SITUACAO and DESCRICAO_SITUACAO hold the same state as code and as text and must be set
    // together: BeforePost tests the code, while AfterPost tests the text.
    campo("SITUACAO").setAsString(QStringLiteral("A"));
    campo("DESCRICAO_SITUACAO").setAsString(QStringLiteral("ABERTA"));
    // M is the starting origin. BeforePost replaces it on insert when the category is a return,
    // choosing between D and M by the category's print flag.
    campo("ORIGEM").setAsString(QStringLiteral("M"));
    campo("TRANSFERENCIA").setAsFloat(0);
    campo("CODIGO_INDICE").setAsFloat(1);
    campo("IMPORTADA").setAsFloat(0);
    campo("TIPO_DOCUMENTOS_RELACIONADOS").setAsString(QStringLiteral("NE"));
    for (const char* c : {"RATEIO_MANUAL", "VOUCHER", "VOUCHER_UTILIZADO"})
        campo(c).setAsFloat(0);
    // The list can exist without the detail screen, so the pointer is tested before the form is
    // told to arrange its supplier and customer controls.
    if (F_Nota_Entrada_Detalhe_Novo)
        F_Nota_Entrada_Detalhe_Novo->HabilitaFornecedorOuCliente(0);
}

// Tells BeforePost whether the access key is required. Two things must hold: the model is flagged
// electronic in its table, and the key's edit is enabled on the detail screen. When this is false
// BeforePost clears the key, so disabling that edit also decides what is stored.
bool TF_Nota_Entrada_Novo::ModeloEletronico()
{
    db::Query& q = *Q_Nota_Entrada;
    // The EFD model has priority; the plain document model is used when the first is null. If both
    // are null the lookup is made with -1 in place of a null value.
    QVariant modelo = q.fieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD")).value();
    if (modelo.isNull())
        modelo = q.fieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).value();
    const QVariant eletronico =
        BuscaValor(QStringLiteral("KORVA_FIS.MODELO_DOCUMENTO_EFD"), QStringLiteral("ELETRONICO"),
                   QStringLiteral("CODIGO_MODELO_DOCUMENTO"), QString(), modelo.isNull() ? QVariant(-1) : modelo);
    // The form pointer is tested before its edit is touched; without a detail screen the answer is
    // false.
    return eletronico.toInt() == 1 && F_Nota_Entrada_Detalhe_Novo
           && F_Nota_Entrada_Detalhe_Novo->DBEdit_ChaveAcessoNFe->isEnabled();
}

// Follows the invoices each one complements back to the first; a key met
// twice ends the walk, so a circle of complements cannot hold the save.
TF_Nota_Entrada_Novo::TRetornoNFOrigem TF_Nota_Entrada_Novo::BuscaNFOrigem(const TRetornoNFOrigem& Origem)
{
    // Works on a copy, so the last invoice found is what comes back. If the first lookup finds
    // nothing, the caller receives its own values unchanged and can use the result without a
    // special case.
    TRetornoNFOrigem r = Origem;
    // The starting key is in the set from the outset. With 30 complementing 20 and 20
    // complementing 30, the first turn moves to 20, the second finds 30 again and stops, and 20 is
    // returned.
    QSet<double> vistas{r.sequencial_nota_entrada};
    for (;;) {
        // Looks for the invoice that the current one names as its complement, within the same
        // company and for the same party. DEVOLUCAO selects the column the party is compared with,
        // supplier for 0 and customer otherwise. If several match, the lowest key is taken, so
        // repeated runs give the same answer.
        const db::Result n = consulta(*Q_Nota_Entrada,
                                      QStringLiteral("SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.CODIGO_EMPRESA, "
                                                     "N.NOTA_ENTRADA, N.SERIE,"
                                                     " N.NOTA_COMPLEMENTO, N.SERIE_COMPLEMENTO,"
                                                     " CASE WHEN NVL(T.DEVOLUCAO, 0) = 0 THEN "
                                                     "N.CODIGO_FORNECEDOR ELSE N.CODIGO_CLIENTE END,"
                                                     " NVL(T.DEVOLUCAO, 0)"
                                                     "  FROM KORVA_MAT.NOTA_ENTRADA N"
                                                     "  JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA T ON "
                                                     "T.SEQUENCIAL_CATEGORIA = N.SEQUENCIAL_CATEGORIA"
                                                     " WHERE N.CODIGO_EMPRESA = :EMPRESA AND N.NOTA_ENTRADA "
                                                     "= :NUMERO AND N.SERIE = :SERIE"
                                                     "   AND CASE WHEN CAST(:DEVOLUCAO AS numeric) = 0 THEN "
                                                     "N.CODIGO_FORNECEDOR"
                                                     "            ELSE N.CODIGO_CLIENTE END = :PARTE"
                                                     " ORDER BY N.SEQUENCIAL_NOTA_ENTRADA LIMIT 1"),
                                      {{"EMPRESA", r.codigo_empresa},
                                       {"NUMERO", r.Nota_Complemento},
                                       {"SERIE", r.Serie_Complemento},
                                       {"DEVOLUCAO", r.devolucao},
                                       {"PARTE", r.cod_cli_for}});
        // The normal end of the walk: the current invoice names no complement that exists. With 30
        // complementing 20 and 20 complementing 10, r holds invoice 10 at this point.
        if (n.rows() == 0)
            return r;
        const double chave = n.text(0, 0).toDouble();
        if (vistas.contains(chave))
            return r;
        vistas.insert(chave);
        // Every field of the result is replaced in each turn, because the next lookup reads the
        // complement, party and return flag of the invoice just found. Leaving one out would mix
        // two invoices in a single search.
        r.sequencial_nota_entrada = chave;
        r.codigo_empresa = n.text(0, 1).toDouble();
        r.Nota_Entrada = n.text(0, 2).toDouble();
        r.Serie = n.text(0, 3);
        r.Nota_Complemento = n.text(0, 4).toDouble();
        r.Serie_Complemento = n.text(0, 5);
        r.cod_cli_for = n.text(0, 6).toDouble();
        r.devolucao = n.text(0, 7).toInt();
    }
}

// Runs the header rules in sequence before the row is written. A refusal leaves by exception, so
// the row is not posted. Some steps also write to the row, and later ones rely on that: ORIGEM is
// settled before the numbering lock is considered, and the number is drawn before the physical
// reception is searched by it.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforePost()
{
    db::Query& q = *Q_Nota_Entrada;
    TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
    // The rules read state kept on the detail screen, so without that object the handler ends here
    // and the post continues with the row as it is.
    if (!d)
        return;
    auto campo = [&q](const char* c) -> db::Field& { return q.fieldByName(QLatin1String(c)); };
    // Trimmed on reading, so a field with nothing but spaces counts as empty in the tests below.
    // The stored value is not changed by this.
    auto texto = [&](const char* c) { return campo(c).asString().trimmed(); };
    auto numero = [&](const char* c) { return campo(c).asFloat(); };
    // Taken once at the start. Several rules apply to new rows alone: the inactive category, the
    // origin of a return and the drawing of the number.
    const bool inserindo = q.state() == db::DatasetState::Insert;
    const bool mostrando = d->isVisible();
    // The state is recognised by the button's caption: while it offers to reopen, the invoice
    // counts as closed, and the model, physical reception and freight rules are skipped. Changing
    // that caption, including its ampersand, changes which rules run.
    const bool fechada = d->b_conferir_nota->text() == QLatin1String("&Reabrir Nota");

    // Tested first, and for any edit of the row: once this field has a value no change goes
    // through here, whatever was altered.
    if (!campo("IMPORTACAO_DROVELIN_API").isNull())
        recusa(S("Esse Documento foi importado pela API Contábil e não pode ser "
                 "Reaberto! Para manutenção utilizar o "
                 "cadastro de Manutenção Nota Entrada! "),
               ui::MsgType::Error);

    // Uses the status the detail screen kept from its SEFAZ lookup; nothing is queried here. The
    // key must also be present, so a leftover status on an invoice without a key does not block
    // it.
    const QString sefaz = d->ErroChaveAcessoSefaz.trimmed();
    if ((sefaz == QLatin1String("CANCELADA") || sefaz == S("NÃO LOCALIZADA")) && !texto("CHAVE_ACESSO_NFE").isEmpty())
        recusa(S("Não é permitido gravar essa Nota com a Chave de acesso ") + texto("CHAVE_ACESSO_NFE")
                   + S(" pois ela se encontra com a situação ") + sefaz + S(", na SEFAZ! Por favor,verifique! "),
               ui::MsgType::Error);

    // Applies when the screen is in rural producer mode and a series was typed. 925 passes, 919
    // and 970 are refused, and text such as A1 throws at once, with or without a user, because it
    // has no number to compare.
    if (d->vNFE_Produtor_Rural == 1 && !texto("SERIE").isEmpty()) {
        bool ok = false;
        const int serie = texto("SERIE").toInt(&ok);
        if (!ok)
            throw std::runtime_error(
                (S("'") + texto("SERIE") + S("' não é uma série válida para NF-e Produtor Rural!")).toStdString());
        if (serie < 920 || serie > 969)
            recusa(S("Série de NF-e Produtor Rural fora do invervalo permitido (920 "
                     "a 969)! Por favor, verifique "
                     "configuração nos Parametros Comerciais, aba Faturamento!"),
                   ui::MsgType::Error);
    }

    // The column checked is whichever one DBEdit1 is bound to at the moment, and the message takes
    // its label, so the rule follows the control when it is rebound. The temporary byte array
    // lives until the end of the full expression, which keeps the pointer given to campo valid.
    // Invoices imported from XML are exempt.
    if (!vNotaImportadaXML && campo(d->DBEdit1->dataField().toLatin1().constData()).asString().trimmed().isEmpty())
        recusa(S("Informe o ") + d->Label1->text() + S(" para prosseguir com o cadastro da Nota de Entrada"),
               ui::MsgType::Error);

    // The same number, series, species in any case, origin and party.
    {
        // Zero counts as no supplier, the same as null. The flag selects the branch of the query:
        // by customer when there is no supplier, by supplier otherwise.
        const bool semFornecedor = campo("CODIGO_FORNECEDOR").isNull() || numero("CODIGO_FORNECEDOR") == 0;
        // The row's own key is excluded, so saving an existing invoice again does not count
        // itself. Species are compared in upper case: a stored NF matches a typed nf. The rural
        // property narrows the search when it is filled in, and a null one switches that condition
        // off.
        const db::Result r = consulta(q,
                                      QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.NOTA_ENTRADA N"
                                                     " WHERE N.CODIGO_EMPRESA = :EMPRESA"
                                                     "   AND ((CAST(:SEM_FORNECEDOR AS numeric) = 1 AND "
                                                     "N.CODIGO_FORNECEDOR IS NULL"
                                                     "         AND NVL(N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE) = "
                                                     ":CLIENTE)"
                                                     "     OR (CAST(:SEM_FORNECEDOR AS numeric) = 0 AND "
                                                     "N.CODIGO_FORNECEDOR = :FORNECEDOR))"
                                                     "   AND NVL(N.NOTA_ENTRADA, 0) = :NUMERO AND N.SERIE = :SERIE"
                                                     "   AND UPPER(N.ESPECIE) = UPPER(CAST(:ESPECIE AS varchar)) AND "
                                                     "N.ORIGEM = :ORIGEM"
                                                     "   AND N.SEQUENCIAL_NOTA_ENTRADA <> :CHAVE"
                                                     "   AND (CAST(:PROPRIEDADE AS numeric) IS NULL OR "
                                                     "N.ID_PROPRIEDADE_RURAL = :PROPRIEDADE)"),
                                      {{"EMPRESA", campo("CODIGO_EMPRESA").value()},
                                       {"SEM_FORNECEDOR", semFornecedor ? 1 : 0},
                                       {"CLIENTE", campo("CODIGO_CLIENTE").value()},
                                       {"FORNECEDOR", campo("CODIGO_FORNECEDOR").value()},
                                       {"NUMERO", numero("NOTA_ENTRADA")},
                                       {"SERIE", campo("SERIE").value()},
                                       {"ESPECIE", campo("ESPECIE").value()},
                                       {"ORIGEM", campo("ORIGEM").value()},
                                       {"CHAVE", campo("SEQUENCIAL_NOTA_ENTRADA").value()},
                                       {"PROPRIEDADE", campo("ID_PROPRIEDADE_RURAL").value()}});
        // COUNT returns one row even when nothing matches, so row 0 can be read without a test. A
        // repeat is a question and not a refusal: a user may go on, an import may not.
        if (r.text(0, 0).toInt() > 0)
            confirma(S("Já existe uma Nota Fiscal lançada com os dados informados, "
                       "divergindo apenas caracteres em "
                       "maiúsculo ou minúsculo no campo \"Espécie\".\rDeseja realmente "
                       "gravar essa Nota Fiscal?"),
                     ui::MsgType::Confirmation);
    }

    // Inactive parties; one without an entity has no state to read.
    {
        // One line for each kind of party: the code and name columns in the invoice, the table and
        // key to look up, and the message. A new kind of party needs just another line in the
        // array.
        struct Parte {
            const char* codigo;
            const char* nome;
            const char* tabela;
            const char* chave;
            const char* mensagem;
        };
        static const Parte partes[] = {
            {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "KORVA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR",
             "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar "
             "o Cadastro de Entidades! "},
            {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "KORVA_FIN.CLIENTE", "CODIGO_CLIENTE",
             "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o "
             "Cadastro de Entidades! "},
            {"SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL", "KORVA_VEN.TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA",
             "Atenção! Essa Transportadora encontra-se inativada no Sistema. "
             "Verificar o Cadastro de Entidades! "},
            {"CODIGO_FUNCIONARIO", "NOME", "KORVA_RH.FUNCIONARIO", "CODIGO_FUNCIONARIO",
             "Atenção! Esse Solicitante encontra-se inativado no Sistema. "
             "Verificar o Cadastro de Entidades! "}};
        for (const Parte& p : partes) {
            // findField is used here because a column may be missing from the query; a null result
            // skips that party. A null or zero code, or an empty name, also means there is no
            // party to check.
            const db::Field* c = q.findField(QLatin1String(p.codigo));
            const db::Field* nome = q.findField(QLatin1String(p.nome));
            if (!c || c->isNull() || c->asFloat() == 0 || !nome || nome->asString().trimmed().isEmpty())
                continue;
            // The party's own table leads to its entity, and the active state is read from that
            // entity. One entity switched off therefore blocks the supplier, customer, carrier or
            // employee records that point to it.
            const QVariant entidade = BuscaValor(QLatin1String(p.tabela), QStringLiteral("ID_ENTIDADE"),
                                                 QLatin1String(p.chave), QString(), c->value());
            if (!entidade.isNull() && EntidadeAtiva(entidade.toDouble()) == 0)
                recusa(S(p.mensagem), ui::MsgType::Error);
        }
    }

    // Not asked when the invoice is closed, so reopening one that has no model is possible. The
    // first tab is selected before the message, so that the edit is on the visible page when foca
    // tests it.
    if (!fechada && texto("CODIGO_MODELO_DOCUMENTO").isEmpty()) {
        d->PageControl1->setCurrentIndex(0);
        if (semUsuario())
            throw Exception(S("É necessário informar o Modelo do Documento na Aba Dados! "));
        ui::Dialogs::instance().error(S("É necessário informar o Modelo do Documento na Aba Dados! "));
        if (mostrando)
            foca(d->DBEdtModeloDocumento);
        ui::Abort();
    }

    // The category is read once, and the rules below use its columns by position: inserting a
    // column in the middle of the list would shift every later flag. NVL makes a null ATIVA count
    // as active and the other null flags as off.
    const db::Result cat = consulta(q,
                                    QStringLiteral("SELECT NVL(DEVOLUCAO, 0), NVL(EXIGE_ORDEM_COMPRA_ANIMAIS, 0), "
                                                   "NVL(ATIVA, 1),"
                                                   " NVL(ATUALIZA_ESTOQUE_ENTRADA, 'N'), NVL(NOTA_COMPLEMENTO, 0), "
                                                   "NVL(SOLICITA_NUMERO_RECEPCAO, 0),"
                                                   " NVL(IMPRIME_NOTA_DEVOLUCAO, 0), DESCRICAO, NVL(IMPRIME_NOTA, 0),"
                                                   " NVL(UTILIZA_PERMISSAO_USUARIO, 0), NVL(POSSUI_RECEPCAO_FISICA, 0)"
                                                   "  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA "
                                                   "= :CATEGORIA"),
                                    {{"CATEGORIA", campo("SEQUENCIAL_CATEGORIA").value()}});
    const bool temCategoria = cat.rows() > 0;
    // Without a category row each flag reads as 0, so the rules that depend on one stay quiet.
    // Column 3 holds S or N and is compared as text, because toInt would give 0 for both.
    auto flag = [&](int coluna) { return temCategoria ? cat.text(0, coluna).toInt() : 0; };
    const bool devolucao = flag(0) == 1;
    if (temCategoria) {
        // A return is made by a customer, so the supplier is required of the other categories
        // alone. The query filters on SITUACAO, which lets one empty result stand for both a
        // missing and an inactive supplier.
        if (!devolucao) {
            const db::Result f = consulta(q,
                                          QStringLiteral("SELECT FORMA_CALCULO_DIFAL FROM KORVA_MAT.FORNECEDOR"
                                                         " WHERE CODIGO_FORNECEDOR = :CODIGO AND SITUACAO = 'A'"),
                                          {{"CODIGO", campo("CODIGO_FORNECEDOR").value()}});
            if (f.rows() == 0) {
                if (semUsuario())
                    throw Exception(S("Fornecedor inexistente ou inativo!"));
                ui::Dialogs::instance().error(S("Fornecedor inexistente ou inativo!"));
                if (mostrando)
                    foca(d->DBEdit1);
                ui::Abort();
            }
            // The supplier's calculation form is copied to the invoice when there is one. A
            // supplier without it leaves the value already in the row.
            if (!f.isNull(0, 0) && !f.text(0, 0).isEmpty())
                campo("FORMA_CALCULO_DIFAL").setAsString(f.text(0, 0));
        }
        if (flag(2) == 0 && inserindo)
            recusa(S("Categoria informada não está ativa!"), ui::MsgType::Error);
    }

    // The emitter's and the company's documents for the key check.
    QString emitente;
    // Chooses whose document the access key must carry. The rural property has priority: its own
    // CNPJ, then the rancher's CPF or CNPJ, then the digits of the entity's document. Without a
    // property it is the supplier's, and failing that the customer's.
    if (!campo("ID_PROPRIEDADE_RURAL").isNull()) {
        const db::Result p = consulta(q,
                                      QStringLiteral("SELECT NVL(P.CNPJ_PROPRIEDADE, "
                                                     "NVL(CASE WHEN PEC.POSSUI_CNPJ = 0 THEN PEC.CPF_CNPJ ELSE PEC.CNPJ END,"
                                                     " KORVA.SO_NUMERO(EN.CPF_CNPJ)))"
                                                     "  FROM KORVA_PEC.PROPRIEDADE_RURAL P"
                                                     "  LEFT JOIN KORVA_PEC.PECUARISTA PEC ON "
                                                     "PEC.ID_PECUARISTA = P.ID_PECUARISTA"
                                                     "  LEFT JOIN KORVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = "
                                                     "P.ID_ENTIDADE"
                                                     " WHERE P.ID_PROPRIEDADE_RURAL = :PROPRIEDADE"),
                                      {{"PROPRIEDADE", campo("ID_PROPRIEDADE_RURAL").value()}});
        emitente = p.rows() > 0 ? p.text(0, 0) : QString();
    } else if (!campo("CODIGO_FORNECEDOR").isNull()) {
        emitente = texto("CGC_FORNECEDOR");
    } else {
        emitente = texto("CGC_CLIENTE");
    }
    QString documentoEmpresa;
    // With all companies selected there is no single company to compare, and the document goes to
    // the key check empty. Otherwise SO_NUMERO supplies the company's document.
    if (Combo_Empresa->currentText() != QLatin1String("<Todas>")) {
        const db::Result e = consulta(q,
                                      QStringLiteral("SELECT KORVA.SO_NUMERO(CGC) FROM KORVA_FIS.EMPRESA"
                                                     " WHERE CODIGO_EMPRESA = :EMPRESA"),
                                      {{"EMPRESA", Combo_Empresa->keyValue()}});
        documentoEmpresa = e.rows() > 0 ? e.text(0, 0) : QString();
    }

    // The order inside goes from the cheapest test to the full one: key present, series numeric,
    // state known, SEFAZ code known, and then the key against the invoice. ValidaChaveAcesso needs
    // the series and the code as numbers, so both are settled before the call.
    if (ModeloEletronico()) {
        const QString chave = texto("CHAVE_ACESSO_NFE");
        if (chave.isEmpty()) {
            // Set before leaving, because the exception skips everything after it. The member
            // keeps the divergence for whoever started the save; each failure in this block does
            // the same.
            encontrouDivergencia = true;
            const QString aviso = S("Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!");
            if (semUsuario())
                throw Exception(aviso);
            ui::Dialogs::instance().warning(aviso);
            foca(d->DBEdit_ChaveAcessoNFe);
            ui::Abort();
        }
        bool serieOk = false;
        const int serie = texto("SERIE").toInt(&serieOk);
        // toInt reports through the flag because 0 is a possible series: 0 and 001 pass, while A
        // or an empty series is refused.
        if (!serieOk) {
            encontrouDivergencia = true;
            const QString aviso = S("Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!");
            if (semUsuario())
                throw Exception(aviso);
            ui::Dialogs::instance().warning(aviso);
            foca(d->DBEdit3);
            ui::Abort();
        }
        const QString uf = texto("UF_CLIENTE_FORNECEDOR");
        const db::Result e =
            consulta(q, QStringLiteral("SELECT CODIGO_ORGAO_SEFAZ FROM KORVA_MAT.ESTADO WHERE UF = :UF"), {{"UF", uf}});
        // The missing row is refused before column 0 is read below. The state itself comes from
        // the party's registration, so the message sends the user there and not to the invoice.
        if (e.rows() == 0) {
            encontrouDivergencia = true;
            recusa(S("Estado (") + uf
                       + S(") Informado no Cadastro do fornecedor, Não Informado no "
                           "Cadastro de Estado, Por Favor "
                           "Verifique o Cadastro!"),
                   ui::MsgType::Warning);
        }
        // A null code and a stored 0 are treated alike, as a state with no SEFAZ code configured.
        const int orgao = e.isNull(0, 0) ? 0 : e.text(0, 0).toInt();
        if (orgao == 0) {
            encontrouDivergencia = true;
            recusa(S("É Necessário informar o Código do Orgão Sefaz para o Estado ") + uf
                       + S(", Esse Código deve ser informado no Cadastro de estado!"),
                   ui::MsgType::Warning);
        }
        // Compares the key with the invoice's own data: SEFAZ code, emitter, issue date, model,
        // series, number and company document. An empty text means that they agree; any other text
        // is the divergence to show.
        const QString erro = ValidaChaveAcesso(chave, orgao, emitente, campo("DATA_EMISSAO").asDateTime().date(),
                                               int(numero("CODIGO_MODELO_DOCUMENTO")), serie,
                                               int(numero("NOTA_ENTRADA")), documentoEmpresa);
        if (!erro.isEmpty()) {
            encontrouDivergencia = true;
            // Unattended, the divergence is only recorded.
            if (!semUsuario())
                ui::Dialogs::instance().warning(erro);
            // An import that saves without showing the detail goes on.
            if (mostrando) {
                foca(d->DBEdit_ChaveAcessoNFe);
                ui::Abort();
            }
        }
    } else if (!campo("CHAVE_ACESSO_NFE").isNull()) {
        // A model that is not electronic, or a screen where the key is disabled, must not keep a
        // key from an earlier choice. The null test avoids marking the field as changed when there
        // is nothing to clear.
        campo("CHAVE_ACESSO_NFE").clear();
    }

    // An invoice cannot complement itself. Number and series must both coincide: 150/1
    // complementing 150/2 is accepted, 150/1 complementing 150/1 is refused.
    if (!campo("NOTA_COMPLEMENTO").isNull() && numero("NOTA_COMPLEMENTO") == numero("NOTA_ENTRADA")
        && texto("SERIE") == texto("SERIE_COMPLEMENTO"))
        recusa(S("O N° da NF(") + texto("NOTA_ENTRADA") + S("/") + texto("SERIE") + S(")")
                   + S(" não pode ser igual ao N° da NF Complementar(") + texto("NOTA_COMPLEMENTO") + S("/")
                   + texto("SERIE_COMPLEMENTO") + S(")"),
               ui::MsgType::Warning, kAdvertencia);

    // The category decides whether the order dates matter. One purchase order linked to this
    // invoice and issued after it is enough to refuse, so the query stops at the first row.
    if (d->validar_emissao_compra(numero("SEQUENCIAL_CATEGORIA"))) {
        const db::Result o =
            consulta(q,
                     QStringLiteral("SELECT 1 FROM KORVA_MAT.V_ORDEM_COMPRA_ENTREGUE"
                                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE"
                                    "   AND DATA_EMISSAO > CAST(:EMISSAO AS timestamp) LIMIT 1"),
                     {{"CHAVE", campo("SEQUENCIAL_NOTA_ENTRADA").value()}, {"EMISSAO", campo("DATA_EMISSAO").value()}});
        if (o.rows() > 0)
            recusa(S("ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a "
                     "emissão da nota !"),
                   ui::MsgType::Error);
    }

    // Done on insert alone, so editing a return does not change the origin it was saved with. It
    // must come before the numbering lock below, whose condition reads ORIGEM.
    if (inserindo && devolucao)
        campo("ORIGEM").setAsString(flag(6) == 1 ? QStringLiteral("D") : QStringLiteral("M"));

    // Receptions.
    const bool pedeRecepcao = flag(5) == 1;
    if (vFluxoEntrada == QLatin1String("EN") && !devolucao) {
        // Starts from the invoice being saved. A category of complement then walks back to the
        // first invoice of the chain, because that is the number under which the goods were
        // received.
        TRetornoNFOrigem origem;
        origem.codigo_empresa = numero("CODIGO_EMPRESA");
        origem.sequencial_nota_entrada = numero("SEQUENCIAL_NOTA_ENTRADA");
        origem.Nota_Entrada = numero("NOTA_ENTRADA");
        origem.Serie = texto("SERIE");
        origem.Nota_Complemento = numero("NOTA_COMPLEMENTO");
        origem.Serie_Complemento = texto("SERIE_COMPLEMENTO");
        origem.devolucao = 0;
        origem.cod_cli_for = numero("CODIGO_FORNECEDOR");
        if (flag(4) == 1)
            origem = BuscaNFOrigem(origem);
        // The reception is matched by number, series and the supplier's entity, all taken from the
        // origin found above and not from the row being saved.
        const db::Result r =
            consulta(q,
                     QStringLiteral("SELECT 1 FROM KORVA_VEN.RECEPCAO_PRODUTO R"
                                    " WHERE R.NUMERO_NOTA = :NUMERO AND R.SERIE = :SERIE"
                                    "   AND R.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM "
                                    "KORVA_MAT.FORNECEDOR F"
                                    "                         WHERE F.CODIGO_FORNECEDOR = "
                                    ":FORNECEDOR) LIMIT 1"),
                     {{"NUMERO", origem.Nota_Entrada}, {"SERIE", origem.Serie}, {"FORNECEDOR", origem.cod_cli_for}});
        const bool existe = r.rows() > 0;
        if (cat.rows() > 0 && cat.text(0, 3) == QLatin1String("S")) {
            if (existe && pedeRecepcao && campo("ID_RECEPCAO_PRODUTO").isNull())
                recusa(S("Não existe recepção para esta nota. É necessário recepcionar "
                         "a mercadoria."),
                       ui::MsgType::Error);
        } else if (existe) {
            // A category that does not move stock contradicts goods already received, so the
            // existence of the reception is itself the reason to refuse.
            recusa(S("A categoria usada é do tipo \"não atualiza estoque entrada\", "
                     "porém existe recepção para esta "
                     "nota.\rNão é possível gravar a nota."),
                   ui::MsgType::Error);
        }
    }
    // Stands outside the flow test, so it also covers returns and the other flows: a category that
    // asks for a reception needs one linked to the invoice.
    if (pedeRecepcao && campo("ID_RECEPCAO_PRODUTO").isNull())
        recusa(S("A categoria usada esta marcada que Solicita Recepção , porém não "
                 "existe recepção para esta "
                 "nota.\rInforme uma Recepção!"),
               ui::MsgType::Error);

    if (d->plano_contas_unificado == 1) {
        // Called before Q_ContaContabil is read, since the cost object and account rules below
        // take their values from that query's current row.
        d->verifica_conta_contabil(numero("CODIGO_EMPENHO"));
        db::Query& conta = *d->Q_ContaContabil;
        // The account restricts its cost objects when it has at least one. The invoice's object
        // must then be among them and active; a null object matches no row and is refused too.
        if (conta.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asFloat() >= 1) {
            const db::Result o =
                consulta(q,
                         QStringLiteral("SELECT 1 FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"
                                        "  JOIN KORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = "
                                        "CO.CODIGO_OBJETO_CUSTO"
                                        " WHERE O.ATIVO = 1 AND CO.CODIGO_CONTA_CONTABIL = :CONTA"
                                        "   AND CO.CODIGO_OBJETO_CUSTO = :OBJETO"),
                         {{"CONTA", conta.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value()},
                          {"OBJETO", campo("CODIGO_OBJETO_CUSTO").value()}});
            if (o.rows() == 0)
                recusa(S("Objeto de Custo não permitido para esta Conta Contábil! "
                         "Verificar Tabela de Rateio! "),
                       ui::MsgType::Error);
        }
        // An account without a cost centre cannot keep a cost object, so one left from an earlier
        // account is cleared quietly and not refused.
        if (conta.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asFloat() == 0
            && !campo("CODIGO_OBJETO_CUSTO").isNull())
            campo("CODIGO_OBJETO_CUSTO").clear();
        if (!campo("CODIGO_EMPENHO").isNull()) {
            // The account must be active, of financial type 1 and belong to the company, or to a
            // company of which it is a branch. It must also have no child accounts, so totals
            // accounts higher in the plan are not accepted.
            const db::Result e =
                consulta(q,
                         QStringLiteral("SELECT 1 FROM KORVA_GER.EMPENHO EM"
                                        "  JOIN KORVA_FIS.CONTA_CONTABIL C ON C.CONTA = EM.CODIGO_EMPENHO"
                                        " WHERE EM.CODIGO_EMPENHO = :EMPENHO AND EM.ATIVO = 1 AND "
                                        "EM.TIPO_EMPENHO_FINANCEIRO = 1"
                                        "   AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN"
                                        "        (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F"
                                        "          WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))"
                                        "   AND "
                                        "KORVA_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(C.CODIGO_CONTA_"
                                        "CONTABIL) = 0"
                                        " LIMIT 1"),
                         {{"EMPENHO", campo("CODIGO_EMPENHO").value()}, {"EMPRESA", campo("CODIGO_EMPRESA").value()}});
            if (e.rows() == 0)
                recusa(S("Conta Contábil inválida, não pertencente á empresa ou não "
                         "visível no Módulo Financeiro! É "
                         "necessário configurá-la no cadastro de Plano de Contas! "),
                       ui::MsgType::Error);
        }
    }

    if (flag(4) == 1 && devolucao) {
        const db::Result o =
            consulta(q,
                     QStringLiteral("SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA"
                                    " WHERE NOTA_ENTRADA = :NUMERO AND SERIE = :SERIE"
                                    "   AND NVL(CODIGO_CLIENTE, CODIGO_FORNECEDOR) = :CLIENTE LIMIT 1"),
                     {{"NUMERO", campo("NOTA_COMPLEMENTO").value()},
                      {"SERIE", campo("SERIE_COMPLEMENTO").value()},
                      {"CLIENTE", campo("CODIGO_CLIENTE").value()}});
        // True when this very save closes the invoice: the new state is F and the stored one was
        // not. A complement whose origin is missing can thus be saved while open, and is refused
        // at the closing.
        const bool fecha =
            texto("SITUACAO") == QLatin1String("F") && campo("SITUACAO").oldValue().toString() != QLatin1String("F");
        if (o.rows() == 0 && fecha)
            recusa(S("A categoria Informada (") + texto("NOME_CATEGORIA")
                       + S(") é do tipo \"Nota de Complemento\" e necessita da NF de "
                           "Origem. ")
                       + QChar(u'\r') + S("A NF informada (") + texto("NOTA_COMPLEMENTO") + S("-")
                       + texto("SERIE_COMPLEMENTO") + S(") não existe."),
                   ui::MsgType::Warning, kAdvertencia);
    }

    // The firm's own numbering: the company's numbering lock, the one the
    // invoicing run takes, held until the save commits, so no save and no
    // run draw the same number, and a refusal frees it.
    const bool numera = inserindo && numero("IMPRIME_NOTA") == 1;
    // Called for its lock; the result is not used. The second condition covers a return with
    // origin D in NF-e use, even when no number is drawn below. It has to stand before the number
    // queries: taken after them, two stations could read the same maximum.
    if (numera || (utiliza_nfe == 1 && tipo_ambiente == 1 && texto("ORIGEM") == QLatin1String("D") && inserindo))
        consulta(q, QStringLiteral("SELECT korva_mat.trava_numeracao_nota_saida(:EMPRESA::numeric)"),
                 {{"EMPRESA", campo("CODIGO_EMPRESA").value()}});

    // Records whether the return bulletin was changed by this edit, comparing the stored value
    // with the new one. On insert the member keeps its previous value.
    if (q.state() == db::DatasetState::Edit)
        v_ExibeMensagem = campo("ID_BOLETIM_OCORRENCIA_DEV").oldValue() != campo("ID_BOLETIM_OCORRENCIA_DEV").value();

    // The situation of the electronic invoice prevails over the one in the row: once it is C, the
    // header becomes C as well. The second test avoids rewriting a field that already agrees.
    if (d->retornaSituacaoNfe(numero("SEQUENCIAL_NOTA_ENTRADA")) == QLatin1String("C")
        && texto("SITUACAO") != QLatin1String("C"))
        campo("SITUACAO").setAsString(QStringLiteral("C"));

    // The number the category gave when it was chosen is drawn again under the
    // lock: another workstation may have saved it since; the user is told.
    if (numera) {
        // Keeps the number the user has seen, to tell afterwards whether it changed. It must be
        // read before the new one is written over it.
        const QVariant anterior = campo("NOTA_ENTRADA").value();
        const db::Result propria =
            consulta(q, QStringLiteral("SELECT NVL(CONTROLA_NUMERACAO_NOTA, 0) FROM KORVA_VEN.PARAMETROS"
                                       " WHERE CODIGO_EMPRESA = :EMPRESA"),
                     {{"EMPRESA", campo("CODIGO_EMPRESA").value()}});
        QVariant numeroNovo;
        // The company's own sequence is used for returns when NF-e is off and its parameter asks
        // for it. In every other case the number comes from Q_NumeroNFe.
        if (devolucao && utiliza_nfe != 1 && propria.rows() > 0 && propria.text(0, 0).toInt() == 1) {
            // Outgoing invoices and inbound ones of origin D share one sequence by company, series
            // and species group, so the highest of the three sources counts. With 120 outgoing,
            // 118 inbound and 121 from the function, the result is 122. With nothing stored NVL
            // gives 0 and the first number is 1.
            const db::Result r = consulta(
                q,
                QStringLiteral("SELECT NVL(MAX(NUMERO), 0) + 1 FROM ("
                               " SELECT MAX(S.NOTA_SAIDA) NUMERO FROM KORVA_MAT.NOTA_SAIDA S"
                               "  WHERE S.CODIGO_EMPRESA = :EMPRESA AND S.SERIE = :SERIE"
                               "    AND KORVA_MAT.ESPECIE_NUMERACAO(S.ESPECIE) = KORVA_MAT.ESPECIE_NUMERACAO(:ESPECIE)"
                               " UNION ALL"
                               " SELECT MAX(E.NOTA_ENTRADA) FROM KORVA_MAT.NOTA_ENTRADA E"
                               "  WHERE E.CODIGO_EMPRESA = :EMPRESA AND E.SERIE = :SERIE"
                               "    AND KORVA_MAT.ESPECIE_NUMERACAO(E.ESPECIE) = KORVA_MAT.ESPECIE_NUMERACAO(:ESPECIE)"
                               "    AND E.ORIGEM = 'D'"
                               " UNION ALL"
                               " SELECT KORVA_MAT.ULTIMO_NUMERO_NOTA_FISCAL(:EMPRESA, :ESPECIE, :SERIE)) T"),
                {{"EMPRESA", campo("CODIGO_EMPRESA").value()},
                 {"ESPECIE", texto("ESPECIE")},
                 {"SERIE", texto("SERIE")}});
            numeroNovo = r.text(0, 0).toDouble();
        } else {
            // The rural producer mode is tested first, so it prevails even when the category is a
            // return. After it come DS for returns and NE for ordinary entries.
            const QString tipo = d->vNFE_Produtor_Rural == 1 ? QStringLiteral("NEP")
                                 : devolucao                 ? QStringLiteral("DS")
                                                             : QStringLiteral("NE");
            db::Query& n = *d->Q_NumeroNFe;
            // Closed before the parameters are set, so that open runs the statement again; a query
            // left open from an earlier draw would give the old number.
            n.close();
            n.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
            n.paramByName(QStringLiteral("TIPO_NOTA")).setAsString(tipo);
            n.open();
            numeroNovo = n.fieldByName(QStringLiteral("NUMERO_NOTA")).value();
            n.close();
        }
        campo("NOTA_ENTRADA").setValue(numeroNovo);
        // Said once the save commits: the lock is not held over a dialog.
        if (!anterior.isNull() && anterior.toDouble() != numeroNovo.toDouble() && !semUsuario())
            d->avisoNumeroNota =
                QStringLiteral("Número alterado para %1").arg(QString::number(numeroNovo.toDouble(), 'f', 0));
    }

    // The order list belongs to the detail screen. Besides the category's flag, the screen's own
    // switch must be on, so a caller can turn this rule off for a given save.
    if (flag(1) == 1 && d->qryOrdCompAnimais->isEmpty() && d->valida_ordem_compra_animais)
        recusa(S("A Categoria informada exige que seja informada ao menos uma "
                 "ordem de compra de animais!!"),
               ui::MsgType::Error);

    if (numero("VALOR_TOTAL") < 0)
        recusa(S("O valor total não pode ser negativo! Por favor, verifique se já "
                 "foi informado o valor total dos "
                 "Produtos ou dos Serviços ou se o valor do desconto não está "
                 "deixando o total da nota com valor "
                 "Negativo!"),
               ui::MsgType::Warning);

    // The field is looked up with findField first, because the query may not have it, and the null
    // test that follows depends on that order. The configuration query must also be open before
    // its country is read.
    if (Q_ConfigKorva->active() && Q_ConfigKorva->fieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).asFloat() == 5860
        && q.findField(QStringLiteral("NUMERO_TIMBRADO")) && !campo("NUMERO_TIMBRADO").isNull()) {
        // Finds the stamp either directly by supplier or through the customer's entity, when the
        // same entity is registered as both. This lets a return, which carries a customer, use the
        // stamp registered for the supplier. The earliest expiry comes first, and that row is the
        // one used.
        const db::Result t = consulta(q,
                                      QStringLiteral("SELECT ID_CONTROLE_TIMBRADO, DATA_VALIDADE FROM ("
                                                     " SELECT CT.ID_CONTROLE_TIMBRADO, CT.DATA_VALIDADE FROM "
                                                     "KORVA_FIS.CONTROLE_TIMBRADO CT"
                                                     "  WHERE CT.NUMERO_TIMBRADO = :NUMERO AND CT.CODIGO_FORNECEDOR = "
                                                     ":FORNECEDOR"
                                                     " UNION"
                                                     " SELECT CT.ID_CONTROLE_TIMBRADO, CT.DATA_VALIDADE FROM "
                                                     "KORVA_FIS.CONTROLE_TIMBRADO CT"
                                                     "   JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = "
                                                     "CT.CODIGO_FORNECEDOR"
                                                     "   JOIN KORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = F.ID_ENTIDADE"
                                                     "  WHERE CT.NUMERO_TIMBRADO = :NUMERO AND C.CODIGO_CLIENTE = "
                                                     ":CLIENTE) T"
                                                     " ORDER BY DATA_VALIDADE"),
                                      {{"NUMERO", campo("NUMERO_TIMBRADO").value()},
                                       {"FORNECEDOR", campo("CODIGO_FORNECEDOR").value()},
                                       {"CLIENTE", campo("CODIGO_CLIENTE").value()}});
        if (t.rows() == 0)
            recusa(S("Número Timbrado inválido ou não cadastrado! Por favor, "
                     "verifique!"),
                   ui::MsgType::Error);
        // The control record and its expiry date are copied to the invoice together, from the same
        // row, so the date shown belongs to the stamp that was validated.
        campo("ID_CONTROLE_TIMBRADO").setAsString(t.text(0, 0));
        campo("DATA_VALIDADE").setAsString(t.text(0, 1));
    }

    // Both dates must be present for a comparison. An instalment due on 10/05 accepts an entry on
    // 10/05 and refuses one on 11/05; the test compares date and time, and entries created here
    // carry midnight.
    if (d->contrato_despesa == 1 && !campo("ID_CONTRATO").isNull() && !campo("VENCIMENTO_PARCELA").isNull()
        && campo("VENCIMENTO_PARCELA").asDateTime() < campo("DATA_ENTRADA").asDateTime())
        recusa(S("Atenção! A data de entrada da nota não pode ser maior que a data "
                 "de vencimento da parcela do título "
                 "do contrato!"),
               ui::MsgType::Error);

    // Needs an existing category that is active and, when it is restricted by user, a grant for
    // the database user of the session. The short circuit skips the query for unrestricted
    // categories. With no category at all the answer is false, so the save is refused here.
    const bool permitida = temCategoria && flag(2) == 1
                           && (flag(9) == 0
                               || consulta(q,
                                           QStringLiteral("SELECT 1 FROM KORVA_MAT.CATEGORIA_ENTRADA_USUARIO "
                                                          "WHERE SEQUENCIAL_CATEGORIA ="
                                                          " :CATEGORIA AND USUARIO = UPPER(SESSION_USER)"),
                                           {{"CATEGORIA", campo("SEQUENCIAL_CATEGORIA").value()}})
                                          .rows()
                                      > 0);
    if (!permitida)
        recusa(S("Usuário não possui permissão para a Categoria escolhida! Por "
                 "favor, verifique!"),
               ui::MsgType::Error);
    const bool recepcaoFisica = flag(10) == 1;

    if (!fechada) {
        if (recepcaoFisica) {
            // Uses the number as it stands after any draw above. If several receptions match, the
            // oldest key is taken. The date comes as text in a fixed format, to be parsed just
            // below and repeated in the messages.
            const db::Result r = consulta(q,
                                          QStringLiteral("SELECT R.ID_RECEPCAO_PRODUTO, TO_CHAR(R.DATA_RECEPCAO, "
                                                         "'DD/MM/YYYY'), R.DATA_RECEPCAO"
                                                         "  FROM KORVA_VEN.RECEPCAO_PRODUTO R"
                                                         "  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE"
                                                         " WHERE R.NUMERO_NOTA = :NUMERO AND R.SERIE = :SERIE AND "
                                                         "R.CODIGO_EMPRESA = :EMPRESA"
                                                         "   AND R.TIPO_DOCUMENTO = 'N' AND E.CODIGO_ENTIDADE = "
                                                         ":FORNECEDOR"
                                                         " ORDER BY R.ID_RECEPCAO_PRODUTO LIMIT 1"),
                                          {{"NUMERO", campo("NOTA_ENTRADA").value()},
                                           {"SERIE", campo("SERIE").value()},
                                           {"EMPRESA", campo("CODIGO_EMPRESA").value()},
                                           {"FORNECEDOR", campo("CODIGO_FORNECEDOR").value()}});
            if (r.rows() > 0) {
                // The mask has to match the one in TO_CHAR: a different order would give an
                // invalid or swapped date, and the comparison with the entry date would fail.
                const QDate recebida = QDate::fromString(r.text(0, 1), QStringLiteral("dd/MM/yyyy"));
                const QString id = r.text(0, 0);
                if (campo("DATA_ENTRADA").asDateTime().date() != recebida) {
                    // Goods cannot arrive before their invoice is issued. Issued on 10/03 and
                    // received on 08/03 is refused; issued on 05/03, entered on 10/03 and received
                    // on 08/03 goes on to the question.
                    if (campo("DATA_EMISSAO").asDateTime().date() > recebida)
                        recusa(S("Atenção! Existem problemas com a Data Emissão e Entrada "
                                 "da Nota. A Data Emissão da "
                                 "Nota está maior que a Data da Recepção Física das "
                                 "mercadorias! Recepção Física no. ")
                                   + id + S(" feita na data: ") + r.text(0, 1) + S("! Verifique!"),
                               ui::MsgType::Warning);
                    // Answering No stops the save and does not keep the typed date. Unattended,
                    // the difference itself is refused.
                    confirma(S("Atenção! A Data Entrada da Nota está diferente da Data da "
                               "Recepção Física das "
                               "mercadorias! Recepção Física no. ")
                                 + id + S(" feita na data: ") + r.text(0, 1)
                                 + S("! Deseja atualizar a Data Entrada da Nota? (S/N)"),
                             ui::MsgType::Information);
                    // Reached after a Yes. The reception's date replaces the entry date, at
                    // midnight like the default given on insert.
                    campo("DATA_ENTRADA").setAsDateTime(QDateTime(recebida, QTime()));
                }
            }
        }
        const QString modelo = texto("CODIGO_MODELO_DOCUMENTO");
        const bool transporte =
            modelo == QLatin1String("57") || modelo == QLatin1String("63") || modelo == QLatin1String("67");
        // oldValue is the stored state, so an invoice being closed now is still checked, and one
        // that was already closed is not asked again for its freight route.
        if (transporte && (inserindo || campo("SITUACAO").oldValue().toString() != QLatin1String("F"))) {
            if (campo("ORIGEM_FRETE").isNull())
                recusa(S("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório "
                         "informar o campo Município "
                         "Origem. Por favor, verifique!"),
                       ui::MsgType::Error);
            if (campo("DESTINO_FRETE").isNull())
                recusa(S("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório "
                         "informar o campo Município "
                         "Destino. Por favor, verifique!"),
                       ui::MsgType::Error);
        }
    }
}

// Once the row is written, its category and company are fixed on the screen. Each pair of edit and
// button is disabled together; leaving the button enabled would still allow another choice. A null
// value keeps its pair open so that it can be filled in later.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterPost()
{
    db::Query& q = *Q_Nota_Entrada;
    TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
    if (d && !q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).isNull()) {
        d->DBEdit28->setEnabled(false);
        d->b_categoria->setEnabled(false);
    }
    if (d && !q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).isNull()) {
        d->DBEdit5->setEnabled(false);
        d->b_empresa->setEnabled(false);
    }
    // In the save's transaction: a save that fails leaves the bulletin open.
    if (q.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString() == QLatin1String("FECHADA")
        && q.fieldByName(QStringLiteral("IMPRIME_NOTA")).asFloat() == 0
        && !q.fieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).isNull())
        consulta(q,
                 QStringLiteral("UPDATE KORVA_VEN.BOLETIM_OCORRENCIA_DEV SET SITUACAO = 'I'"
                                " WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID"),
                 {{"ID", q.fieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).value()}});
}

// Refuses the deletion while a purchase order is linked to the invoice. The refusal leaves by
// exception before the row is removed, and the user has to unlink the order first. One linked row
// is enough, hence the LIMIT.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeDelete()
{
    db::Query& q = *Q_Nota_Entrada;
    const db::Result r = consulta(q,
                                  QStringLiteral("SELECT 1 FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE"
                                                 " WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE LIMIT 1"),
                                  {{"CHAVE", q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value()}});
    if (r.rows() > 0)
        recusa(S("NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. "
                 "EXCLUA A ORDEM DE COMPRA ANTES DE "
                 "EXCLUIR A NOTA"),
               ui::MsgType::Error);
}

// Keeps the key's valid mark in step with the current row when the list moves. The empty test
// comes first, so no field is read when there is no row, and the mark is then hidden.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterScroll()
{
    db::Query& q = *Q_Nota_Entrada;
    if (F_Nota_Entrada_Detalhe_Novo)
        F_Nota_Entrada_Detalhe_Novo->imgChaveValidaSefaz->setVisible(
            !q.isEmpty() && q.fieldByName(QStringLiteral("IMPORTADA")).asFloat() == 1);
}

} // namespace korva
