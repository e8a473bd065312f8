
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_nota_entrada_divergencia;
CREATE TABLE IF NOT EXISTS korva_mat.nota_entrada_divergencia (
  id_nota_entrada_divergencia numeric PRIMARY KEY,
  sequencial_nota_entrada     numeric NOT NULL REFERENCES korva_mat.nota_entrada ON DELETE CASCADE,
  descricao                   varchar(4000),
  valor_a                     varchar(60),
  valor_b                     varchar(60),
  tipo                        varchar(1) NOT NULL,
  tipo_divergencia            varchar(2),
  situacao                    varchar(1) DEFAULT 'P'
);
CREATE INDEX IF NOT EXISTS nota_entrada_divergencia_nota
  ON korva_mat.nota_entrada_divergencia (sequencial_nota_entrada, tipo);

CREATE TABLE IF NOT EXISTS korva_mat.nota_entrada_ocorrencia (
  id_nota_entrada_ocorrencia numeric PRIMARY KEY,
  sequencial_nota_entrada    numeric NOT NULL REFERENCES korva_mat.nota_entrada ON DELETE CASCADE,
  id_ocorrencias_compras     numeric REFERENCES korva_mat.ocorrencias_compras,
  situacao                   varchar(1) DEFAULT 'P',
  justificativa              varchar(4000),
  usuario_criacao            varchar(30),
  data_criacao               timestamp(0) without time zone,
  usuario_aprovacao          varchar(30),
  data_aprovacao             timestamp(0) without time zone
);
CREATE INDEX IF NOT EXISTS nota_entrada_ocorrencia_nota ON korva_mat.nota_entrada_ocorrencia (sequencial_nota_entrada);
CREATE TABLE IF NOT EXISTS korva_mat.nota_entrada_ocorr_item (
  id_nota_entrada_ocorr_item  numeric PRIMARY KEY,
  id_nota_entrada_ocorrencia  numeric NOT NULL REFERENCES korva_mat.nota_entrada_ocorrencia ON DELETE CASCADE,
  id_nota_entrada_divergencia numeric NOT NULL REFERENCES korva_mat.nota_entrada_divergencia ON DELETE CASCADE,
  tipo_divergencia            varchar(2),
  situacao                    varchar(1) DEFAULT 'P'
);
CREATE INDEX IF NOT EXISTS nota_entrada_ocorr_item_divergencia
  ON korva_mat.nota_entrada_ocorr_item (id_nota_entrada_divergencia);

-- Approval requests of a write-off through the workflow; the approvers set
-- the situation outside this module.
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_aprovacao_diverg_workflow;
CREATE TABLE IF NOT EXISTS korva_mat.aprovacao_divergencia_workflow (
  id_aprovacao_diverg_workflow numeric PRIMARY KEY,
  sequencial_nota_entrada      numeric NOT NULL REFERENCES korva_mat.nota_entrada ON DELETE CASCADE,
  data                         timestamp(0) without time zone,
  usuario                      varchar(30),
  situacao                     varchar(1) NOT NULL,
  justificativa                varchar(4000)
);
CREATE INDEX IF NOT EXISTS aprovacao_divergencia_workflow_nota
  ON korva_mat.aprovacao_divergencia_workflow (sequencial_nota_entrada, id_aprovacao_diverg_workflow);

CREATE TABLE IF NOT EXISTS korva_mat.entrada_nota_devolucao (
  id_entrada_nota_devolucao numeric PRIMARY KEY,
  sequencial_nota_entrada   numeric NOT NULL REFERENCES korva_mat.nota_entrada ON DELETE CASCADE,
  id_nota_devolucao         numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS entrada_nota_devolucao_nota ON korva_mat.entrada_nota_devolucao (sequencial_nota_entrada);

-- Return batches of occurrence bulletins, finished when their invoice closes.
CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_nota_entrada
  ON korva_ven.boletim_ocorrencia_dev (sequencial_nota_entrada);
CREATE TABLE IF NOT EXISTS korva_ven.lote_devolucao (
  id_lote_devolucao         numeric PRIMARY KEY,
  id_boletim_ocorrencia_dev numeric,
  data_fim_processo         timestamp(0) without time zone,
  usuario_fim_processo      varchar(30)
);
CREATE INDEX IF NOT EXISTS lote_devolucao_boletim ON korva_ven.lote_devolucao (id_boletim_ocorrencia_dev);

CREATE SEQUENCE IF NOT EXISTS korva_nfe.sq_historico_manifesto START 1000000;

CREATE INDEX IF NOT EXISTS inventario_produto_produto ON korva_pcp.inventario_produto (sequencial_produto);

-- Purchase orders an invoice delivers: their lines (quantity still open,
-- price) and their purchase process's payment schedule.
CREATE TABLE IF NOT EXISTS korva_mat.ordem_compra (
  ano_ordem_compra    numeric NOT NULL,
  numero_ordem_compra numeric NOT NULL,
  PRIMARY KEY (ano_ordem_compra, numero_ordem_compra),
  codigo_fornecedor numeric REFERENCES korva_mat.fornecedor,
  ano_processo      numeric,
  numero_processo   numeric,
  numero_ordem        varchar(20),
  codigo_empresa      numeric,
  data_emissao        timestamp(0) without time zone,
  data_previsao_entrega timestamp(0) without time zone,
  codigo_empenho      numeric,
  codigo_indice       numeric,
  id_cotacao_compra   numeric REFERENCES korva_mat.cotacao_compra,
  forma_pagamento     varchar(100),
  valor_total         numeric(15,2),
  valor_descontos     numeric(15,2),
  valor_acrescimos    numeric(15,2),
  ipi                 numeric(15,2),
  enviada             numeric(1) DEFAULT 0,
  aprovado            varchar(1) DEFAULT 'N',
  data_baixa          timestamp(0) without time zone,
  id_integracao       varchar(40),
  -- The materials receipt of an inbound invoice names who authorised and who
  -- bought its purchase orders. Purchasing (outside the module) writes the
  -- orders' authority and the users of each authority.
  tipo_alcada       varchar(1),
  sequencial_alcada numeric,
  -- Purchase orders and their requests: the buying department writes them.
  direta numeric(1) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS pagamento_compra_processo
  ON korva_mat.pagamento_compra (ano_processo, numero_processo, codigo_fornecedor);

-- A title as the payment protocol prints it: its invoice, origin, payee,
-- species, local company and boleto.
CREATE OR REPLACE VIEW korva_fin.v_titulo_pagar AS
SELECT t.sequencial_titulo_pagar, t.codigo_empresa, t.codigo_fornecedor, f.razao_social razao_social_fornecedor,
       t.numero_titulo, t.data_emissao, t.data_vencimento, t.valor, t.mora_diaria, t.desconto, t.observacao,
       t.sequencial_nota_entrada, t.origem, t.codigo_favorecido, e.codigo_especie, t.codigo_empresa_local,
       t.codigo_banco, t.numero_titulo_banco
  FROM korva_fin.titulo_pagar t
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo;
