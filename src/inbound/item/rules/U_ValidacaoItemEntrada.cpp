/*
 * Checks the tax codes of an inbound item against the fiscal tables and computes its ICMS relief
 * and rate differential. The ICMS, IPI and PIS/COFINS situation checks look up the code, report
 * problems in a dialog, and open, disable or lock the edits and release boxes they were given;
 * amounts are read from and zeroed in the fields bound to those edits. The differential runs in
 * steps: find the calculation form, take the difference of the rates, then compute the base and
 * from it the value. Database work goes through Consulta, one short-lived query per lookup, and
 * nothing is remembered between calls.
 */
#include "inbound/item/rules/U_ValidacaoItemEntrada.h"

#include "core/Utilitarios.h"
#include "db/Dataset.h"
#include "db/Field.h"
#include "db/Query.h"
#include "ui/DBCheckBox.h"
#include "ui/DBLineEdit.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QPalette>

#include <cmath>

namespace korva {

namespace {

const QColor kLiberado(255, 255, 174);
const QColor kTextoTravado(128, 128, 128);

// One statement's first row; the query is freed on every path.
struct Consulta {
    db::Query q;
    explicit Consulta(const QString& sql) : q(nullptr) { q.setSql(sql); }
    // Returns the object so binds can be chained; they have to be done before abre runs the
    // statement.
    Consulta& bind(const char* nome, const QVariant& valor)
    {
        q.paramByName(QLatin1String(nome)).setValue(valor);
        return *this;
    }
    Consulta& texto(const char* nome, const QString& valor)
    {
        q.paramByName(QLatin1String(nome)).setAsString(valor);
        return *this;
    }
    // True when there is a first row. numero and str read the current row, so callers test this
    // result first.
    bool abre()
    {
        q.open();
        return !q.isEmpty();
    }
    double numero(const char* campo) { return q.fieldByName(QLatin1String(campo)).asFloat(); }
    QString str(const char* campo) { return q.fieldByName(QLatin1String(campo)).asString(); }
};

// Reads the bound field, not the text on screen. A null edit or one without a field counts as 0,
// so it fails the checks for an amount above zero.
double valorDe(ui::DBLineEdit* e)
{
    db::Field* f = e ? e->field() : nullptr;
    return f ? f->asFloat() : 0.0;
}

void zera(ui::DBLineEdit* e)
{
    if (db::Field* f = e ? e->field() : nullptr)
        f->setAsFloat(0);
}

// A bound box is cleared through its field while the row is being edited or inserted, so the
// stored value changes with it. Outside those states the field isn't written directly here and the
// box alone is unchecked.
void desmarca(QCheckBox* c)
{
    if (auto* db = dynamic_cast<ui::DBCheckBox*>(c)) {
        db::Field* f = db->field();
        if (f && f->dataset() &&
            (f->dataset()->state() == db::DatasetState::Edit || f->dataset()->state() == db::DatasetState::Insert)) {
            f->setValue(db->valueUnchecked().isEmpty() ? QVariant(0) : QVariant(db->valueUnchecked()));
            return;
        }
    }
    c->setChecked(false);
}

// A box on a null field shows partly checked, which is not checked here.
bool marcado(const QCheckBox* c)
{
    return c && c->checkState() == Qt::Checked;
}

void erro(const QString& texto)
{
    ui::Dialogs::instance().error(texto);
}

// The value edit of a release box: released when the box is checked and the
// value may be typed, locked otherwise; the box follows whether it may.
void liberacao(QCheckBox* box, ui::DBLineEdit* valor, bool permitido)
{
    if (!box)
        return;
    box->setEnabled(permitido);
    if (!permitido)
        desmarca(box);
    AplicaEstadoEdicao(valor, marcado(box) && permitido ? EstadoEdicao::Liberado : EstadoEdicao::Travado);
}

} // namespace

QColor CorFundo(EstadoEdicao Estado)
{
    switch (Estado) {
    case EstadoEdicao::Editavel:
        return Qt::white;
    case EstadoEdicao::Desabilitado:
        return QApplication::palette("QMenu").color(QPalette::Window);
    case EstadoEdicao::Liberado:
        return kLiberado;
    case EstadoEdicao::Travado:
        return QApplication::palette().color(QPalette::Button);
    }
    return Qt::white;
}

// Editavel and Desabilitado switch the enabled flag; Liberado and Travado change read-only and the
// text colour and leave that flag alone. An edit that was disabled therefore stays disabled after
// Travado or Liberado, until Editavel is applied. A widget that is not a DBLineEdit gets the
// colours and the enabled flag but no read-only change.
void AplicaEstadoEdicao(QWidget* Edit, EstadoEdicao Estado)
{
    if (!Edit)
        return;
    QPalette p = Edit->palette();
    p.setColor(QPalette::Base, CorFundo(Estado));
    auto* db = dynamic_cast<ui::DBLineEdit*>(Edit);
    switch (Estado) {
    case EstadoEdicao::Editavel:
        Edit->setEnabled(true);
        if (db)
            db->setReadOnly(false);
        break;
    case EstadoEdicao::Desabilitado:
        Edit->setEnabled(false);
        break;
    case EstadoEdicao::Liberado:
        if (db)
            db->setReadOnly(false);
        p.setColor(QPalette::Text, Qt::black);
        break;
    case EstadoEdicao::Travado:
        if (db)
            db->setReadOnly(true);
        p.setColor(QPalette::Text, kTextoTravado);
        break;
    }
    Edit->setPalette(p);
}

// The box alone decides: checked releases the edit, unchecked or partly checked locks it. Without
// a box the edit is left as it is. The result is true on both paths.
bool HabilitaCampoLiberado(ui::DBLineEdit* Edit, QCheckBox* CheckLibera)
{
    if (CheckLibera)
        AplicaEstadoEdicao(Edit, marcado(CheckLibera) ? EstadoEdicao::Liberado : EstadoEdicao::Travado);
    return true;
}

// The tax amount may be released when base and rate are both above zero. With a base of 100 and a
// rate of 0, the box is unchecked and disabled and the value locked; with a rate of 18 the box is
// enabled, and the value is locked or open as the box says.
bool HabilitaValorImpostoLiberado(ui::DBLineEdit* EditBase, ui::DBLineEdit* EditAliquota, ui::DBLineEdit* EditValor,
                                  QCheckBox* CheckLibera)
{
    if (CheckLibera)
        liberacao(CheckLibera, EditValor, valorDe(EditBase) > 0 && valorDe(EditAliquota) > 0);
    return true;
}

// Returns false when the code is not in the table. The messages about a zero rate or amount inform
// the user, and the function still goes on to set the edits and return true.
bool ValidaSituacaoTributariaICMS(const QString& CST, bool Pergunta, ui::DBLineEdit* EditAliquota,
                                  double NotaTransferenciaICMS, ui::DBLineEdit* EditValor, QCheckBox* CheckLibera,
                                  const QString& SequencialCategoria, double PossuiRegimeEspecial)
{
    bool numero = false;
    const double categoria = SequencialCategoria.trimmed().toDouble(&numero);
    Consulta cat(QStringLiteral("SELECT /*PRG #1757*/ NVL(RESSARCIMENTO_ST, 0) RESSARCIMENTO_ST"
                                "  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA = :CATEGORIA"));
    const double ressarcimento = cat.bind("CATEGORIA", numero ? categoria : 0.0).abre() ? cat.numero("RESSARCIMENTO_ST") : 0;

    Consulta st(QStringLiteral("SELECT /*PRG #1757*/ CODIGO_TIPO_TRIBUTACAO, NVL(DIFERIMENTO, 0) DIFERIMENTO,"
                               " CODIGO_TIPO_DIFERIMENTO FROM KORVA_FIS.SITUACAO_TRIBUTARIA"
                               " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CST"));
    if (!st.texto("CST", CST).abre()) {
        erro(QStringLiteral("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"));
        return false;
    }
    const double tipo = st.numero("CODIGO_TIPO_TRIBUTACAO");
    // Rate and amount are demanded of type 1 codes when Pergunta is set and the category has no
    // ressarcimento. A code with DIFERIMENTO may have a zero amount but still needs a rate.
    if (ressarcimento == 0 && tipo == 1 && Pergunta) {
        if (valorDe(EditAliquota) <= 0)
            erro(QStringLiteral("A alíquota de ICMS deve ser maior que zero. Por favor verifique!"));
        else if (valorDe(EditValor) <= 0 && st.numero("DIFERIMENTO") == 0)
            erro(QStringLiteral("O valor de ICMS deve ser maior que zero. Por favor verifique!"));
    }
    const bool transferencia = NotaTransferenciaICMS == 1 || PossuiRegimeEspecial == 1;
    const bool cst090 = CST == QLatin1String("090");
    // Three ways to keep the rate open: type 1, code 090 on a transfer or special regime, or
    // Pergunta outside those two. For type 2 with Pergunta on an ordinary note the rate stays open
    // and nothing is zeroed; on a transfer the same code, if not 090, has rate and amount set to
    // 0.
    if (tipo == 1 || (transferencia && cst090) || (!transferencia && Pergunta)) {
        AplicaEstadoEdicao(EditAliquota, EstadoEdicao::Editavel);
    } else {
        AplicaEstadoEdicao(EditAliquota, EstadoEdicao::Desabilitado);
        zera(EditAliquota);
        zera(EditValor);
    }
    liberacao(CheckLibera, EditValor, tipo == 1 || (transferencia && cst090));
    return true;
}

// Each failed check returns before any edit is touched, so the screen keeps its state and the row
// its values.
bool ValidaSituacaoTributariaIPI(const QString& CST, bool Pergunta, ui::DBLineEdit* EditAliquota,
                                 ui::DBLineEdit* EditValor, QCheckBox* CheckLibera)
{
    Consulta st(QStringLiteral("SELECT /*PRG #1757*/ OPERACAO, CODIGO_TIPO_TRIBUTACAO,"
                               " NVL(TRIBUTADO_ALIQUOTA_ZERO, 0) TRIBUTADO_ALIQUOTA_ZERO"
                               "  FROM KORVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :CST"));
    if (!st.texto("CST", CST).abre()) {
        erro(QStringLiteral("Código Situação Tributária de IPI não cadastrado. Por Favor verifique!"));
        return false;
    }
    if (st.str("OPERACAO") != QLatin1String("E")) {
        erro(QStringLiteral("Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor "
                            "verifique!"));
        return false;
    }
    const double tipo = st.numero("CODIGO_TIPO_TRIBUTACAO");
    const bool aliquotaZero = st.numero("TRIBUTADO_ALIQUOTA_ZERO") == 1;
    if (tipo == 1 && !aliquotaZero && Pergunta) {
        if (valorDe(EditAliquota) <= 0) {
            erro(QStringLiteral("A alíquota de IPI deve ser maior que zero. Por favor verifique!"));
            return false;
        }
        if (valorDe(EditValor) <= 0) {
            erro(QStringLiteral("O valor de IPI deve ser maior que zero. Por favor verifique!"));
            return false;
        }
    }
    // Pergunta keeps the rate open and the amounts in place even for a code that is not taxed;
    // without it, such a code has rate and amount zeroed so nothing is left from an earlier code.
    if ((tipo == 1 && !aliquotaZero) || Pergunta) {
        AplicaEstadoEdicao(EditAliquota, EstadoEdicao::Editavel);
    } else {
        AplicaEstadoEdicao(EditAliquota, EstadoEdicao::Desabilitado);
        zera(EditAliquota);
        zera(EditValor);
    }
    liberacao(CheckLibera, EditValor, tipo == 1);
    return true;
}

// An unknown code returns at once and leaves the screen alone. The other failures record the
// result and skip the four edits, so the release boxes are still set at the end from the code's
// type.
bool ValidaSituacaoTributariaPisCofins(const QString& CST, bool Pergunta, ui::DBLineEdit* EditAliquotaPIS,
                                       ui::DBLineEdit* EditValorPIS, ui::DBLineEdit* EditAliquotaCOFINS,
                                       ui::DBLineEdit* EditValorCOFINS, QCheckBox* CheckLiberaPIS,
                                       QCheckBox* CheckLiberaCOFINS)
{
    Consulta st(QStringLiteral("SELECT /*PRG #1757*/ OPERACAO, CODIGO_TIPO_TRIBUTACAO,"
                               " NVL(TRIBUTADO_ALIQUOTA_ZERO, 0) TRIBUTADO_ALIQUOTA_ZERO"
                               "  FROM KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_TRIBUTARIA = :CST"));
    if (!st.texto("CST", CST).abre()) {
        erro(QStringLiteral("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!"));
        return false;
    }
    const double tipo = st.numero("CODIGO_TIPO_TRIBUTACAO");
    const bool aliquotaZero = st.numero("TRIBUTADO_ALIQUOTA_ZERO") == 1;
    bool resultado = true;
    bool edits = true;
    if (st.str("OPERACAO") != QLatin1String("E")) {
        erro(QStringLiteral("Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por "
                            "Favor verifique!"));
        resultado = false;
        edits = false;
    } else if (tipo == 1 && !aliquotaZero && Pergunta &&
               (valorDe(EditAliquotaPIS) <= 0 || valorDe(EditAliquotaCOFINS) <= 0)) {
        // One of the two rates at zero is enough to get here: PIS 1.65 with COFINS 0 fails. The
        // chain reports the first problem found, so the amounts are tested once the rates pass.
        erro(QStringLiteral("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
        resultado = false;
        edits = false;
    } else if (tipo == 1 && !aliquotaZero && Pergunta && (valorDe(EditValorPIS) <= 0 || valorDe(EditValorCOFINS) <= 0)) {
        erro(QStringLiteral("O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
        resultado = false;
        edits = false;
    }
    if (edits) {
        const std::initializer_list<ui::DBLineEdit*> quatro{EditAliquotaPIS, EditValorPIS, EditAliquotaCOFINS,
                                                            EditValorCOFINS};
        // The zero-rate mark is tested first, so a type 1 code with that mark is disabled and
        // zeroed like type 2.
        if (tipo == 2 || aliquotaZero) {
            for (ui::DBLineEdit* e : quatro) {
                AplicaEstadoEdicao(e, EstadoEdicao::Desabilitado);
                zera(e);
            }
        } else if (tipo == 1 || tipo == 3) {
            for (ui::DBLineEdit* e : quatro)
                AplicaEstadoEdicao(e, EstadoEdicao::Editavel);
        } else {
            resultado = false;
        }
    }
    const bool comValores = tipo == 1 || tipo == 3;
    // Runs after the four edits are set, because it overrides the state of the value edits: one
    // opened as Editavel ends up Liberado or Travado by its release box. In the opposite order,
    // locked amounts would be open to typing. With no box the edit stays as set above.
    liberacao(CheckLiberaPIS, EditValorPIS, comValores);
    liberacao(CheckLiberaCOFINS, EditValorCOFINS, comValores);
    return resultado;
}

bool ValidaCFOPEntrada(double CodigoNaturezaOperacao)
{
    Consulta c(QStringLiteral("SELECT /*PRG #1757*/ OPERACAO FROM KORVA_MAT.NATUREZA_OPERACAO"
                              " WHERE CODIGO_NATUREZA_OPERACAO = :CFOP"));
    if (!c.bind("CFOP", CodigoNaturezaOperacao).abre()) {
        erro(QStringLiteral("É necessário informar um CFOP válido! Por favor verifique!"));
        return false;
    }
    if (c.str("OPERACAO") != QLatin1String("E")) {
        erro(QStringLiteral("O CFOP informado não é de Entrada! Por favor, verifique! "));
        return false;
    }
    return true;
}

namespace {

// Looks for the credit code among those tied to the CFOP, and fills or clears the description
// field, which may be null. Table and column names go in by arg because SQL parameters can stand
// for values, not identifiers; they come from constants in the two callers below.
bool creditoCFOP(const char* tabela, const char* tabelaCfop, const char* coluna, const QString& mensagem,
                 db::Field* descricao, double cfop, double credito)
{
    Consulta c(QStringLiteral("SELECT /*PRG #1757*/ T.CODIGO_CREDITO \"Código\", T.DESCRICAO \"Descrição\""
                              "  FROM KORVA_FIS.%1 T JOIN KORVA_FIS.%2 C ON T.CODIGO_CREDITO = C.%3"
                              " WHERE C.CODIGO_NATUREZA_OPERACAO = :CFOP AND T.CODIGO_CREDITO = :CREDITO"
                              " ORDER BY T.CODIGO_CREDITO")
                   .arg(QLatin1String(tabela), QLatin1String(tabelaCfop), QLatin1String(coluna)));
    if (c.bind("CFOP", cfop).bind("CREDITO", credito).abre()) {
        if (descricao)
            descricao->setValue(c.q.field(1).value());
        return true;
    }
    if (descricao)
        descricao->setAsString(QString());
    erro(mensagem + QString::number(cfop, 'f', 0) + QStringLiteral("! "));
    return false;
}

} // namespace

bool ValidaTipoCreditoCFOP(db::Field* TextoDescricao, double CodigoNaturezaOperacao, double CodigoCredito)
{
    return creditoCFOP("TIPO_CREDITO_PIS_COFINS", "TIPO_CREDITO_CFOP", "CODIGO_TIPO_CREDITO",
                       QStringLiteral("Tipo de Crédito não permitido para o CFOP "), TextoDescricao,
                       CodigoNaturezaOperacao, CodigoCredito);
}

bool ValidaBaseCreditoCFOP(db::Field* TextoDescricao, double CodigoNaturezaOperacao, double CodigoCredito)
{
    return creditoCFOP("BASE_CREDITO_PIS_COFINS", "BASE_CREDITO_CFOP", "CODIGO_BASE_CREDITO",
                       QStringLiteral("Base de Crédito não permitido para o CFOP "), TextoDescricao,
                       CodigoNaturezaOperacao, CodigoCredito);
}

// Refuses one combination: a supplier of TIPO_ENTIDADE F with a code whose PERMITE_PESSOA_FISICA
// is 0. When the supplier, its entity or the code is not found the answer is also true, so true
// does not mean that they exist.
bool ValidaPisCofinsPessoaFisica(const QString& CST, double CodigoFornecedor)
{
    Consulta c(QStringLiteral("SELECT /*PRG #1757*/ E.TIPO_ENTIDADE, S.PERMITE_PESSOA_FISICA"
                              "  FROM KORVA_VEN.ENTIDADE E"
                              "  JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE"
                              "  JOIN KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S ON S.CODIGO_SITUACAO_TRIBUTARIA = :CST"
                              " WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR"));
    if (!c.texto("CST", CST).bind("FORNECEDOR", CodigoFornecedor).abre())
        return true;
    if (c.str("TIPO_ENTIDADE") != QLatin1String("F") || c.numero("PERMITE_PESSOA_FISICA") != 0)
        return true;
    ui::Dialogs::instance().warning(
        QStringLiteral("Situação Tributária ") + CST +
            QStringLiteral(" de Pis/Cofins não permitida para pessoa física!\rVerifique o parâmetro \"Permite "
                           "Lançamento para Pessoa Fisica\" no cadastro de Situação Tributária de Pis/Cofins."),
        QStringLiteral("..:: Atenção ::.."));
    return false;
}

// Reduces the base by the relief rate, taxes what is left, and takes the relief as the difference
// from the full tax. For a base of 1000, ICMS 18 and relief 40: reduced base 600, tax due 108,
// full tax 180, relief 72.
void CalculaDesoneracaoICMS(double& ValorICMS, double& ValorDesonerado, double Base, double AliquotaICMS,
                            double AliquotaDesoneracao)
{
    const double reduzida = Base - Base * AliquotaDesoneracao / 100;
    const double devido = reduzida * AliquotaICMS / 100;
    const double cheio = Base * AliquotaICMS / 100;
    // The relief splits ties to the even cent (Arredonda), as the shared ICMS
    // computation the system states does.
    ValorICMS = Arredonda(devido, 2);
    // The difference uses the unrounded amounts, so tax plus relief can differ by a cent from the
    // rounded full tax.
    ValorDesonerado = Arredonda(cheio - devido, 2);
}

// Picks one form from three sources in order of grade: the automatic rules (0 to 7, the more
// specific first), the exception of the product's fiscal classification (9), the supplier (10). A
// rule with nature and regime has grade 1 and beats one with classification alone, grade 5; equal
// grades go to the lowest rule id. Blank forms are dropped before the choice, so the next
// candidate gets its turn.
void BuscaFormaCalculoDifal(const QString& CST, const QString& UFOrigem, const QString& UFDestino,
                            double CodigoFornecedor, double CodigoMaterial, double SequencialCategoria,
                            double NaturezaEstabelecimento, double Enquadramento, double IdClassificacaoFiscal,
                            double CodigoNaturezaOperacao, const QDateTime& DataEntrada, QString& FormaCalculoDifal)
{
    Consulta cfg(QStringLiteral("SELECT /*PRG #1757*/ NVL(ATIVA_NOTA_ENTRADA_UNIFICADA, 0) ATIVA_NOTA_ENTRADA_UNIFICADA,"
                                " INICIO_IMPOSTO_ENTRADA_AUTO FROM KORVA.CONFIG_KORVA LIMIT 1"));
    // The rules count when the settings row exists, a start is filled in and the flag is above
    // zero. The row is tested first, so its fields are not read when there is none.
    const bool automatico = cfg.abre() && !cfg.str("INICIO_IMPOSTO_ENTRADA_AUTO").trimmed().isEmpty() &&
                            cfg.numero("ATIVA_NOTA_ENTRADA_UNIFICADA") > 0;

    // A rule's "ordem" grades which of nature, regime and classification it sets.
    Consulta c(QStringLiteral(R"sql(SELECT /*PRG #1757*/ DIFAL_FORMA_CALCULO
  FROM (SELECT P.DIFAL_FORMA_CALCULO,
               CASE WHEN NVL(P.NATUREZA_ESTABELECIMENTO, 0) <> 0 AND NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0
                         AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 0
                    WHEN NVL(P.NATUREZA_ESTABELECIMENTO, 0) <> 0 AND NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0 THEN 1
                    WHEN NVL(P.NATUREZA_ESTABELECIMENTO, 0) <> 0 AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 2
                    WHEN NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0 AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 3
                    WHEN NVL(P.NATUREZA_ESTABELECIMENTO, 0) <> 0 THEN 4
                    WHEN NVL(P.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 5
                    WHEN NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0 THEN 6
                    ELSE 7 END ORDEM,
               P.ID_PARAMETRO_IMP_ENT_ICMS DESEMPATE
          FROM KORVA_FIS.PARAMETRO_IMP_ENT_ICMS P
         WHERE CAST(:AUTOMATICO AS varchar) = 'S'
           AND P.UF_ORIGEM = CAST(:UF_ORIGEM AS varchar)
           AND P.UF_DESTINO = CAST(:UF_DESTINO AS varchar)
           AND P.SEQUENCIAL_CATEGORIA_ENTRADA = CAST(:CATEGORIA AS numeric)
           AND (P.DATA_INICIAL IS NULL OR TRUNC(P.DATA_INICIAL) <= TRUNC(CAST(:DATA_ENTRADA AS timestamp)))
           AND (P.DATA_FINAL IS NULL OR TRUNC(P.DATA_FINAL) >= TRUNC(CAST(:DATA_ENTRADA AS timestamp)))
           AND (NVL(P.NATUREZA_ESTABELECIMENTO, 0) = 0 OR NVL(CAST(:NATUREZA AS numeric), 0) = 0
                OR P.NATUREZA_ESTABELECIMENTO = CAST(:NATUREZA AS numeric))
           AND (NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) = 0 OR NVL(CAST(:ENQUADRAMENTO AS numeric), 0) = 0
                OR P.ENQUADRAMENTO_ESTABELECIMENTO = CAST(:ENQUADRAMENTO AS numeric))
           AND (NVL(P.ID_CLASSIFICACAO_FISCAL, 0) = 0 OR NVL(CAST(:CLASSIFICACAO AS numeric), 0) = 0
                OR P.ID_CLASSIFICACAO_FISCAL = CAST(:CLASSIFICACAO AS numeric))
           AND (NVL(P.CODIGO_NATUREZA_OPERACAO, 0) = 0 OR NVL(CAST(:CFOP AS numeric), 0) = 0
                OR P.CODIGO_NATUREZA_OPERACAO = CAST(:CFOP AS numeric))
           AND (NVL(P.CODIGO_SITUACAO_TRIBUTARIA, '0') = '0' OR NVL(CAST(:CST AS varchar), '0') = '0'
                OR P.CODIGO_SITUACAO_TRIBUTARIA = CAST(:CST AS varchar))
        UNION ALL
        SELECT CF.FORMA_CALCULO_DIFAL, 9, 0
          FROM KORVA_MAT.MATERIAL M
          JOIN KORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL
         WHERE M.CODIGO_MATERIAL = CAST(:MATERIAL AS numeric)
           AND NVL(CF.POSSUI_EXCECAO_REGRA_DIFAL, 0) = 1
        UNION ALL
        SELECT F.FORMA_CALCULO_DIFAL, 10, 0
          FROM KORVA_MAT.FORNECEDOR F
         WHERE F.CODIGO_FORNECEDOR = CAST(:FORNECEDOR AS numeric)) T
 WHERE NULLIF(TRIM(T.DIFAL_FORMA_CALCULO), '') IS NOT NULL
 ORDER BY ORDEM, DESEMPATE
 LIMIT 1)sql"));
    // N for AUTOMATICO removes the rules from the union and leaves classification and supplier. In
    // a rule, a null or zero nature, regime, classification, CFOP or CST matches any item, and a
    // zero passed in matches any rule; CFOP and CST filter but do not change the grade. The states
    // and the category must match exactly.
    c.texto("AUTOMATICO", automatico ? QStringLiteral("S") : QStringLiteral("N"))
        .texto("UF_ORIGEM", UFOrigem)
        .texto("UF_DESTINO", UFDestino)
        .bind("CATEGORIA", SequencialCategoria)
        .bind("NATUREZA", NaturezaEstabelecimento)
        .bind("ENQUADRAMENTO", Enquadramento)
        .bind("CLASSIFICACAO", IdClassificacaoFiscal)
        .bind("CFOP", CodigoNaturezaOperacao)
        .texto("CST", CST)
        .bind("MATERIAL", CodigoMaterial)
        .bind("FORNECEDOR", CodigoFornecedor);
    // The SQL cuts both sides to the day, so a rule still holds on its first and last dates
    // whatever the time, and a missing limit leaves that side open.
    c.q.paramByName(QStringLiteral("DATA_ENTRADA")).setAsDateTime(DataEntrada);
    FormaCalculoDifal = c.abre() ? c.str("DIFAL_FORMA_CALCULO") : QStringLiteral("U");
}

// The result has no sign, so the order of the rates does not matter: 12 and 18 give 6 either way.
double CalculaDiferencialAliquota(double AliquotaICMS, double AliquotaOrigem)
{
    Consulta c(QStringLiteral("SELECT /*PRG #1757*/ ABS(CAST(:ALIQUOTA_ICMS AS numeric) - CAST(:ALIQUOTA_ORIGEM AS numeric))"
                              " DIFERENCIAL_ALIQUOTA FROM KORVA.DUAL"));
    return c.bind("ALIQUOTA_ICMS", AliquotaICMS).bind("ALIQUOTA_ORIGEM", AliquotaOrigem).abre()
               ? c.numero("DIFERENCIAL_ALIQUOTA")
               : 0.0;
}

// The formula is in the database function; this passes the form, the amounts and the informed base
// with its release flag. No row gives 0.
double CalculaBaseDifal(const QString& FormaCalculoDifal, double ValorMercadoria, double DiferencialAliquota,
                        double AliquotaEstadoOrigem, double AliquotaICMSInterno, double LiberaBaseDifAliquota,
                        double BaseDiferencialAliquota)
{
    Consulta c(QStringLiteral(
        "SELECT /*PRG #1757*/ KORVA_MAT.PKG_ITEM_ENTRADA__CALCULA_BASE_DIF_ALIQUOTA(CAST(:P_FORMA_CALCULO_DIFAL AS varchar),"
        " CAST(:P_VALOR_MERCADORIA AS numeric), CAST(:P_DIFERENCIAL_ALIQUOTA AS numeric),"
        " CAST(:P_ALIQUOTA_ESTADO_ORIGEM AS numeric), CAST(:P_ALIQUOTA_ICMS_INTERNO AS numeric),"
        " CAST(:P_LIBERA_BASE_DIF_ALIQUOTA AS numeric), CAST(:P_BASE_DIFERENCIAL_ALIQUOTA AS numeric))"
        " BASE_DIFERENCIAL_ALIQUOTA FROM KORVA.DUAL"));
    c.texto("P_FORMA_CALCULO_DIFAL", FormaCalculoDifal)
        .bind("P_VALOR_MERCADORIA", ValorMercadoria)
        .bind("P_DIFERENCIAL_ALIQUOTA", DiferencialAliquota)
        .bind("P_ALIQUOTA_ESTADO_ORIGEM", AliquotaEstadoOrigem)
        .bind("P_ALIQUOTA_ICMS_INTERNO", AliquotaICMSInterno)
        .bind("P_LIBERA_BASE_DIF_ALIQUOTA", LiberaBaseDifAliquota)
        .bind("P_BASE_DIFERENCIAL_ALIQUOTA", BaseDiferencialAliquota);
    return c.abre() ? c.numero("BASE_DIFERENCIAL_ALIQUOTA") : 0.0;
}

double CalculaValorDifal(const QString& FormaCalculoDifal, double ValorMercadoria, double DiferencialAliquota,
                         double AliquotaEstadoOrigem, double AliquotaICMSInterno, double BaseDiferencialAliquota)
{
    Consulta c(QStringLiteral(
        "SELECT /*PRG #1757*/ KORVA_MAT.PKG_ITEM_ENTRADA__CALCULA_VALOR_DIF_ALIQUOTA(CAST(:P_FORMA_CALCULO_DIFAL AS varchar),"
        " CAST(:P_VALOR_MERCADORIA AS numeric), CAST(:P_BASE_DIFERENCIAL_ALIQUOTA AS numeric),"
        " CAST(:P_DIFERENCIAL_ALIQUOTA AS numeric), CAST(:P_ALIQUOTA_ICMS_INTERNO AS numeric),"
        " CAST(:P_ALIQUOTA_ESTADO_ORIGEM AS numeric)) VALOR_DIFERENCIAL_ALIQUOTA FROM KORVA.DUAL"));
    // The database function takes the base before the rate, and the internal rate before the
    // origin one, unlike this function's own parameters. Binding by name keeps each value in its
    // place, so the casts in the SQL must keep their order.
    c.texto("P_FORMA_CALCULO_DIFAL", FormaCalculoDifal)
        .bind("P_VALOR_MERCADORIA", ValorMercadoria)
        .bind("P_BASE_DIFERENCIAL_ALIQUOTA", BaseDiferencialAliquota)
        .bind("P_DIFERENCIAL_ALIQUOTA", DiferencialAliquota)
        .bind("P_ALIQUOTA_ICMS_INTERNO", AliquotaICMSInterno)
        .bind("P_ALIQUOTA_ESTADO_ORIGEM", AliquotaEstadoOrigem);
    return c.abre() ? c.numero("VALOR_DIFERENCIAL_ALIQUOTA") : 0.0;
}

// The base is computed first because the value is derived from it, not from the informed base.
// That one arrives by value, so a caller may pass the same variable as the output base and the
// reset below does not lose it.
void CalculaBaseValorDifal(const QString& FormaCalculoDifal, double& ValorDiferencialAliquota,
                           double& BaseDiferencialAliquota, double ValorMercadoria, double DiferencialAliquota,
                           double AliquotaEstadoOrigem, double AliquotaICMSInterno, double LiberaBaseDifAliquota,
                           double BaseDiferencialAliquotaInformada)
{
    ValorDiferencialAliquota = 0;
    BaseDiferencialAliquota = 0;
    BaseDiferencialAliquota = CalculaBaseDifal(FormaCalculoDifal, ValorMercadoria, DiferencialAliquota,
                                               AliquotaEstadoOrigem, AliquotaICMSInterno, LiberaBaseDifAliquota,
                                               BaseDiferencialAliquotaInformada);
    ValorDiferencialAliquota = CalculaValorDifal(FormaCalculoDifal, ValorMercadoria, DiferencialAliquota,
                                                 AliquotaEstadoOrigem, AliquotaICMSInterno, BaseDiferencialAliquota);
}

} // namespace korva
