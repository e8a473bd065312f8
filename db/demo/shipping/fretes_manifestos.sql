-- Freight bills from an invoiced load list and cargo manifests of company 1
-- (billing's "&Detalhes" on load list 99711): three NF-e of the plant to
-- São Paulo and Cuiabá, one with its bill already; the plant as the
-- sender; a carrier that subcontracts; manifests generated, printed and
-- cancelled of the printed bill 99703; and company 71, whose freight is
-- reckoned from the orders' gross weights (batches with entry tares).
INSERT INTO korva_ven.entidade (id_entidade, nome, fantasia, cpf_cnpj, tipo_entidade, endereco, numero, cidade, uf, ativa)
SELECT 99711, 'FRIGORIFICO DEMONSTRACAO LTDA', 'FRIGODEMO', cgc, 'J', 'RODOVIA MS-156 KM 12', 'S/N', 'DOURADOS', 'MS', 1
  FROM korva_fis.empresa WHERE codigo_empresa = 1;
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, tipo_pessoa, uf, cidade, codigo_cidade, cep)
SELECT 99711, 99711, 'FRIGORIFICO DEMONSTRACAO LTDA', cgc, 'J', 'MS', 'DOURADOS', 5003702, '79804970'
  FROM korva_fis.empresa WHERE codigo_empresa = 1;
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, cnpj, aceita_obs_subcontrato)
VALUES (99711, 'TRANSPORTES RIO BRILHANTE LTDA', korva.demo_cnpj('447199110001'), 1);

-- The invoiced documents list offers the freight bills of its invoices.
UPDATE korva.config_korva SET exportacao_frete = 1;

-- The invoiced load list: its truck and carrier, three orders and invoices.
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, placa_veiculo, uf_placa,
                                marca_veiculo, codigo_veiculo, codigo_motorista, sequencial_transportadora, frete,
                                numero_lacre, observacoes)
VALUES (99711, 1, date_trunc('day', korva.sysdate()) + interval '6 hours 30 minutes', date_trunc('day', korva.sysdate()),
        'F', 'RVA2E47', 'MS', 'SCANIA', 99701, 101, 99711, 'C', 'L-9971', 'Carga para São Paulo e Cuiabá');
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                              id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente, data_emissao, valor_total)
SELECT 99710 + k, 1, 29710 + k, 99711, 'F', 1, 1, cliente, date_trunc('day', korva.sysdate()) - interval '1 day', valor
  FROM (VALUES (1, 99702, 16450.00), (2, 99705, 7220.52), (3, 99702, 11380.01)) AS t(k, cliente, valor);
-- Priced by the kilo to the cent of their invoices (no four-place price gives 7220,50 on 470 kg or 11380,00 on 905).
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, expedido, valor_unitario)
SELECT 99710 + k, 99710 + k, produto, peso, peso, peso, 1, preco
  FROM (VALUES (1, 99701, 1120, 14.6875), (2, 99702, 470, 15.3628), (3, 99701, 905, 12.5746)) AS t(k, produto, peso, preco);
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa, chave_acesso, tipo_documento,
                                   numero, numero_documento, serie, razao_social, data_emissao, valor_total, valor_produtos,
                                   base_icms, valor_icms, protocolo, data_autorizacao)
SELECT 99710 + k, 'A', 1, 1, base || korva_nfe.digito_chave(base), '1', numero, numero, '1', nome,
       date_trunc('day', korva.sysdate()), valor, valor, valor, round(valor * 0.12, 2), '150260000' || numero,
       korva.sysdate()
  FROM (VALUES (1, 4811, 'DISTRIBUIDORA PAULISTA DE CARNES LTDA', 16450.00),
               (2, 4812, 'MERCADO CUIABANO DE CARNES LTDA', 7220.50),
               (3, 4813, 'DISTRIBUIDORA PAULISTA DE CARNES LTDA', 11380.00)) AS t(k, numero, nome, valor)
 CROSS JOIN LATERAL (SELECT '50' || to_char(korva.sysdate(), 'YYMM') || '11222333000181' || '55001'
                            || lpad(numero::text, 9, '0') || '1' || lpad((10000000 + numero)::text, 8, '0') base) b;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, sequencial_pedido,
                                  sequencial_romaneio, origem, situacao, numero_nota, nota_saida, serie, especie,
                                  codigo_modelo_documento, codigo_cliente, data_emissao, data_saida, total_produtos,
                                  valor_total, peso_liquido, sequencial_categoria_pedido, sequencial_transportadora)
SELECT 99710 + k, 99710 + k, 1, 99710 + k, 99711, 'A', 'G', numero, numero, '1', 'NFe', 55, cliente,
       date_trunc('day', korva.sysdate()), date_trunc('day', korva.sysdate()), valor, valor, peso, 1, 99711
  FROM (VALUES (1, 4811, 99702, 16450.00, 1120), (2, 4812, 99705, 7220.50, 470), (3, 4813, 99702, 11380.00, 905))
       AS t(k, numero, cliente, valor, peso);
INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
                                          peso, valor_unitario, valor_total)
SELECT 99710 + k, 99710 + k, produto, peso, peso, round(valor / peso, 4), valor
  FROM (VALUES (1, 99701, 1120, 16450.00), (2, 99702, 470, 7220.50), (3, 99701, 905, 11380.00))
       AS t(k, produto, peso, valor);

-- The third invoice has its bill already, made yesterday as "Gerar CTRC"
-- makes one (the list of today's bills keeps its six).
DO $$
BEGIN
  INSERT INTO korva.clausula_in (chave, numero) VALUES (1, 99713);
  PERFORM korva_pec.pkg_frete_ctrc__gerar_frete(99711, 99711, 99701, 99701, 1, 'CARGA RESFRIADA.', 99711, 905, 85.30,
                                                905, 1);
  DELETE FROM korva.clausula_in WHERE chave = 1;
  UPDATE korva_pec.frete_ctrc SET data_emissao = data_emissao - interval '1 day', data_retorno = data_retorno - interval '1 day'
   WHERE sequencial_nota_saida = 99713;
END;
$$;

-- Manifests of the printed bill 99703 (invoice 4803): one printed, one
-- generated; and a cancelled one of the pending bill 99701.
INSERT INTO korva_pec.manifesto_carga (id_manifesto_carga, numero_manifesto, data_emissao, situacao, usuario_emissao,
                                       usuario_cancelamento, data_cancelamento, observacao, id_frete_ctrc, codigo_empresa)
VALUES (99711, 1, date_trunc('day', korva.sysdate()), 'I', 'DEMO', NULL, NULL, 'ENTREGA NA DOCA 3', 99703, 1),
       (99712, 2, date_trunc('day', korva.sysdate()), 'G', 'DEMO', NULL, NULL, 'SEGUNDA VIAGEM', 99703, 1),
       (99713, 3, date_trunc('day', korva.sysdate()), 'C', 'DEMO', 'DEMO', korva.sysdate(), NULL, 99701, 1);
INSERT INTO korva_pec.item_manifesto_carga (id_item_manifesto_carga, id_manifesto_carga, sequencial_nota_saida, valor_nota)
VALUES (99711, 99711, 99703, 12330.00), (99712, 99712, 99703, 12330.00), (99713, 99713, 99701, 18420.00);
DO $$
BEGIN
  PERFORM setval('korva_pec.sq_manifesto_carga', 99800);
  PERFORM setval('korva_pec.sq_item_manifesto_carga', 99800);
END;
$$;

-- Company 71 reckons the freight from the orders' gross weights: load list
-- 99721's two invoiced orders, one line with batches (an entry batch with
-- its tare, one without), one without batches (the unit tare per unit) and
-- a "CCO" line (no tare): 127 kg and 30 kg, freights 300.00 and 120.00.
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cgc, ramo_atividade, cep, uf, id_pais)
VALUES (71, 'Frigorífico Frete Automático Ltda', 'Frete Automático', korva.demo_cnpj('112223330071'),
        korva.demo_cnpj('112223330071'), 'FRIG', '79804-970', 'MS', 1);
INSERT INTO korva_ven.parametros (codigo_empresa, pesquisa_automatica_romaneio, calcula_frete_automatico)
VALUES (71, 0, 1);
INSERT INTO korva_nfe.parametros (codigo_empresa) VALUES (71);
INSERT INTO korva_ven.entidade (id_entidade, nome, fantasia, cpf_cnpj, tipo_entidade, endereco, numero, cidade, uf, ativa)
SELECT 99721, 'FRIGORIFICO FRETE AUTOMATICO LTDA', 'FRETE AUTOMATICO', cgc, 'J', 'RODOVIA MS-156 KM 14', 'S/N',
       'DOURADOS', 'MS', 1
  FROM korva_fis.empresa WHERE codigo_empresa = 71;
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, tipo_pessoa, uf, cidade, codigo_cidade, cep)
SELECT 99721, 99721, 'FRIGORIFICO FRETE AUTOMATICO LTDA', cgc, 'J', 'MS', 'DOURADOS', 5003702, '79804970'
  FROM korva_fis.empresa WHERE codigo_empresa = 71;
INSERT INTO korva_ven.embalagem (id_embalagem, descricao, peso) VALUES (99721, 'CAIXA PAPELAO', 0.5);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, tipo_classificacao, embalagem_individual,
                               quantidade_embalagem, id_embalagem, tara_producao)
VALUES (99721, 99721, 'CONTRAFILE RESFRIADO', 'PA', 0.1, 2, 99721, 0.3),
       (99722, 99722, 'CARNE INDUSTRIAL CCO', 'CCO', 0.1, 2, 99721, 0.3);
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, placa_veiculo, uf_placa,
                                marca_veiculo, codigo_veiculo, codigo_motorista, sequencial_transportadora, frete)
VALUES (99721, 71, date_trunc('day', korva.sysdate()) + interval '7 hours', date_trunc('day', korva.sysdate()), 'F',
        'RVA2E47', 'MS', 'SCANIA', 99701, 101, 99711, 'E');
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                              id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente, data_emissao, valor_total,
                              valor_frete)
SELECT 99720 + k, 71, 29720 + k, 99721, 'F', 1, 1, 99702, date_trunc('day', korva.sysdate()) - interval '1 day', valor,
       frete
  FROM (VALUES (1, 1800.00, 300.00), (2, 450.00, 120.00)) AS t(k, valor, frete);
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_faturar, quantidade_peso, expedido, valor_unitario)
VALUES (99721, 99721, 99721, 2, 2, 40, 1, 15), (99722, 99721, 99721, 4, 4, 80, 1, 15), (99723, 99722, 99722, 3, 3, 30, 1, 15);
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, numero_lote,
                                        quantidade, peso)
VALUES (99721, 99721, 99721, 'L-99721', 1, 20), (99722, 99721, 99721, 'L-99722', 1, 19),
       (99723, 99723, 99722, 'L-99723', 3, 30);
INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_lote, tara_total)
VALUES (99721, 'L-99721', 3), (99722, 'L-99722', 0), (99723, 'L-99723', 5);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio, origem,
                                  situacao, numero_nota, nota_saida, serie, especie, codigo_modelo_documento,
                                  codigo_cliente, data_emissao, data_saida, total_produtos, valor_total, peso_liquido,
                                  sequencial_categoria_pedido, sequencial_transportadora)
SELECT 99720 + k, 71, 99720 + k, 99721, 'A', 'G', numero, numero, '1', 'NF', 1, 99702,
       date_trunc('day', korva.sysdate()), date_trunc('day', korva.sysdate()), valor, valor, peso, 1, 99711
  FROM (VALUES (1, 7101, 1800.00, 120), (2, 7102, 450.00, 30)) AS t(k, numero, valor, peso);
INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
                                          peso, valor_unitario, valor_total)
VALUES (99721, 99721, 99721, 6, 120, 15.0000, 1800.00), (99722, 99722, 99722, 3, 30, 15.0000, 450.00);
