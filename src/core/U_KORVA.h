#pragma once

#include "db/Params.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

class QWidget;

namespace korva {

namespace db {
class Dataset;
class Query;
} // namespace db

// Shared query and configuration routines. Table, field, key and condition
// arguments are SQL fragments fixed by the calling code; values are bound.

// Set by the browse-screen bases when they are created; the audit log writes
// nothing before.
extern bool LogAuditoriaLiberado;

QVariant BuscaValor(const QString& Tabela, const QString& Campo, const QString& Chave, const QString& Condicao,
                    const QVariant& Valor);
std::unique_ptr<db::Params> BuscaRegistro(const QString& Tabela, const QString& Campo, const QString& Chave,
                                          const QString& Condicao, const QVariant& Valor);
QVariant BuscaConfig(const QString& Campo);
db::Query* AbreConsulta(db::Query*& Query, const QString& SQL);
QDateTime DataServidor();
QString UsuarioBanco();
int CodigoUsuarioBanco();
QVariant EmpresaAtual();
QString NomeEmpresa(double CodigoEmpresa);
QString RamoAtividade(double CodigoEmpresa);
std::optional<QImage> LogotipoEmpresa();
QString NomeInstalacao();
int EntidadeAtiva(double IdEntidade);
QString NomeEstacao();
bool RecursoIntegracaoAtivo(const QString& NomeApi, const QString& NomeRecurso);
bool TemPermissao(const QString& Acao, const QString& Form);

double ProximoSequencial(const QString& Sequence);
QString MensagemPacote(const QString& Mensagem);

void SubstituiSQL(db::Query& Query, const QString& Antigo, const QString& Novo);
void AtivaBlocoSQL(db::Query& Query, const QStringList& Blocos, bool Ativa);
// The text transformation of AtivaBlocoSQL, on a whole SQL text.
QString AtivaBlocoTexto(QString Texto, const QStringList& Blocos, bool Ativa);
void ReabreMantendoPosicao(db::Dataset& DataSet, const QString& Campo = {});
bool RegistroAlterado(db::Dataset* Query);

void LimpaClausulaIn(int Chave);
void InsereClausulaIn(int Chave, const QVariant& Dado);

void GravaLogAuditoria(const QString& Log, const QString& Acao, const QString& Form);
void GravaPreferencias(const QString& Form, QWidget* Container);
void CarregaPreferencias(const QString& Form, QWidget* Container);

} // namespace korva
