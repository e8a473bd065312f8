-- A commitment allowed in a company for a cost object (0: without object),
-- with the account it posts to.
CREATE TABLE IF NOT EXISTS korva_ger.empenho_conta (
  codigo_empenho        numeric NOT NULL REFERENCES korva_ger.empenho,
  codigo_empresa        numeric NOT NULL REFERENCES korva_fis.empresa,
  codigo_objeto_custo   numeric NOT NULL DEFAULT 0,
  codigo_conta_contabil numeric REFERENCES korva_fis.conta_contabil,
  PRIMARY KEY (codigo_empenho, codigo_empresa, codigo_objeto_custo)
);
CREATE INDEX IF NOT EXISTS empenho_conta_objeto ON korva_ger.empenho_conta (codigo_objeto_custo);
CREATE INDEX IF NOT EXISTS objeto_custo_funcionario_funcionario
  ON korva_ger.objeto_custo_funcionario (codigo_funcionario);
CREATE TABLE IF NOT EXISTS korva_fin.parametros_empenho (
  id_parametro           numeric NOT NULL REFERENCES korva_fin.parametros (id_parametro),
  codigo_empenho         numeric NOT NULL REFERENCES korva_ger.empenho,
  dias_minimo_vencimento numeric,
  PRIMARY KEY (id_parametro, codigo_empenho)
);
-- The share of a payable title's value given to a commitment and cost object.
-- ORIGEM 'A': generated from the inbound invoice (commitment and object stay
-- as generated), 'T': from an allocation table, empty: typed.
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_custo_titulo_pagar;
CREATE TABLE IF NOT EXISTS korva_fin.custo_titulo_pagar (
  id_custo_titulo_pagar   numeric PRIMARY KEY,
  sequencial_titulo_pagar numeric NOT NULL REFERENCES korva_fin.titulo_pagar ON DELETE CASCADE,
  codigo_objeto_custo     numeric REFERENCES korva_ger.objeto_custo,
  codigo_empenho          numeric NOT NULL REFERENCES korva_ger.empenho,
  valor                   numeric(15,4) NOT NULL DEFAULT 0,
  origem                  varchar(1),
  observacao              varchar(500),
  id_historico            numeric REFERENCES korva_fis.historico
);
CREATE INDEX IF NOT EXISTS custo_titulo_pagar_titulo ON korva_fin.custo_titulo_pagar (sequencial_titulo_pagar);
CREATE TABLE IF NOT EXISTS korva_ger.tabela_rateio_item (
  id_tabela_rateio_item numeric PRIMARY KEY,
  id_tabela_rateio      numeric NOT NULL REFERENCES korva_ger.tabela_rateio ON DELETE CASCADE,
  codigo_empenho        numeric NOT NULL REFERENCES korva_ger.empenho,
  codigo_objeto_custo   numeric REFERENCES korva_ger.objeto_custo,
  percentual            numeric(7,4) NOT NULL CHECK (percentual > 0),
  id_historico          numeric REFERENCES korva_fis.historico
);
CREATE INDEX IF NOT EXISTS tabela_rateio_item_tabela ON korva_ger.tabela_rateio_item (id_tabela_rateio);
CREATE TABLE IF NOT EXISTS korva_mat.nota_entrada_custo (
  id_nota_entrada_custo   numeric PRIMARY KEY,
  sequencial_nota_entrada numeric NOT NULL REFERENCES korva_mat.nota_entrada ON DELETE CASCADE,
  codigo_empenho          numeric NOT NULL REFERENCES korva_ger.empenho,
  codigo_objeto_custo     numeric REFERENCES korva_ger.objeto_custo,
  valor                   numeric(15,2) NOT NULL,
  codigo_conta_contabil numeric REFERENCES korva_fis.conta_contabil,
  origem                varchar(1) DEFAULT 'M'
);
CREATE INDEX IF NOT EXISTS nota_entrada_custo_nota ON korva_mat.nota_entrada_custo (sequencial_nota_entrada);
