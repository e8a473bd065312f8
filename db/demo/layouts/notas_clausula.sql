-- The cooperative's load list 1110 (company 7, outside "FRIG" and "SOAP"):
-- two invoices generated and not yet printed, so that "&Nota Fiscal" of its
-- invoiced documents hands them to the outbound form the configuration names
-- through the list's keys (korva --demo --nota-saida
-- ex_impressao_nota_saida_tolvereda, _dalquevim or _paquimbeira). The first
-- names a rural property with its own CNPJ; the second's title is indexed.
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cgc, ramo_atividade, cep, uf, id_pais)
VALUES (7, 'Cooperativa Agrícola Demonstração', 'Coop Demo', '11222333000696', '11.222.333/0006-96', 'AGRO',
        '75900-000', 'GO', 1);
INSERT INTO korva_ven.parametros (codigo_empresa, pesquisa_automatica_romaneio) VALUES (7, 0);
INSERT INTO korva_nfe.parametros (codigo_empresa) VALUES (7);
INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (7, 4500);
INSERT INTO korva_coop.propriedade_rural (id_propriedade_rural, endereco, bairro, cidade, cep, uf, cnpj,
                                          inscricao_estadual, telefone)
VALUES (7101, 'Fazenda Boa Vista, Rod. GO-174 km 12', 'Zona Rural', 'Rio Verde', '75901-000', 'GO',
        korva.demo_cnpj('445566770001'), '10.987.654-3', '(64) 3622-5500');
INSERT INTO korva_agr.propriedade_rural (id_propriedade_rural, nome, endereco, inscricao_estadual, cidade, cep, uf)
VALUES (7101, 'Fazenda Boa Vista', 'Rod. GO-174 km 12', '10.987.654-3', 'Rio Verde', '75901-000', 'GO');
INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (71, 'SACA DE SOJA');
INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor)
VALUES (71, date_trunc('day', korva.sysdate()), 1.25);

DO $$
DECLARE
  hoje timestamp := date_trunc('day', korva.sysdate());
  r    integer := 1110;
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, placa_veiculo,
                                  uf_placa, sequencial_transportadora, codigo_motorista, nome_motorista)
  VALUES (r, 7, hoje + interval '8 hours', hoje, 'A', 'GOI7B89', 'GO', 2, 101, 'João da Silva');
  FOR i IN 1..2 LOOP
    INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                  id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente, data_emissao,
                                  valor_total, codigo_representante, pedido_cliente, observacao_nota)
    VALUES (7700 + i, 7, 27700 + i, r, 'F', 1, 1, 21, hoje - interval '1 day', 1350, 10, 'OC-' || (880 + i),
            'ENTREGAR NA SEDE DA FAZENDA');
    INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                       quantidade_faturar, expedido, valor_unitario)
    VALUES (7700 + 10 * i, 7700 + i, 7502, 2, 2, 1, 450), (7701 + 10 * i, 7700 + i, 7503, 10, 10, 1, 45);
    INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio,
                                      origem, situacao, numero_nota, nota_saida, serie, especie, codigo_cliente,
                                      sequencial_categoria_pedido, sequencial_transportadora, id_propriedade_rural,
                                      data_emissao, data_saida, valor_total, total_produtos, quantidade_volumes,
                                      especie_volumes, peso_bruto, peso_liquido, tipo_frete)
    VALUES (7700 + i, 7, 7700 + i, r, 'A', 'G', 4400 + i, 4400 + i, '1', 'NF', 21, 1, 2,
            CASE WHEN i = 1 THEN 7101 END, hoje, hoje + interval '10 hours', 1350, 1350, 12, 'CAIXAS', 62, 60, 'C');
    INSERT INTO korva_mat.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida,
                                              sequencial_item_pedido, sequencial_produto, quantidade,
                                              codigo_unidade_medida, valor_unitario, valor_total, peso_liquido)
    VALUES (7700 + 10 * i, 7700 + i, 7700 + 10 * i, 7502, 2, 'CX', 450, 900, 10),
           (7701 + 10 * i, 7700 + i, 7701 + 10 * i, 7503, 10, 'L', 45, 450, 10);
    -- The boxes drawn from the cooperative's stock, each from its current account.
    INSERT INTO korva_ven.conta_corrente_produto (seq_conta_corrente, sequencial_produto, documento, operacao, quantidade)
    VALUES (7700 + i, 7502, 0, 'S', 2);
    INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, numero_lote,
                                            quantidade, peso, distribuido, sequencial_conta_corrente)
    VALUES (7700 + 10 * i, 7700 + 10 * i, 7502, 'CP-2612-' || i, 2, 10, 0, 7700 + i);
    INSERT INTO korva_mat.item_saida_produto_lote (id_item_saida_produto_lote, sequencial_item_saida_produto,
                                                   id_item_pedido_lote, numero_lote, quantidade, peso)
    VALUES (7700 + 10 * i, 7700 + 10 * i, 7700 + 10 * i, 'CP-2612-' || i, 2, 2),
           (7701 + 10 * i, 7701 + 10 * i, NULL, 'AF-2612-' || i, 10, 10);
    INSERT INTO korva_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, sequencial_nota_saida, sequencial_pedido,
                                         tipo_item)
    VALUES (7700 + i, r, 7700 + i, 7700 + i, 'GE');
    INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
                                          id_especie_cobranca, numero_titulo, data_emissao, data_vencimento, valor,
                                          codigo_indice, origem)
    VALUES (7700 + i, 7, 7, 21, 1, (4400 + i) || '-1', hoje, hoje + interval '30 days', 1350,
            CASE WHEN i = 2 THEN 71 END, 'F');
    INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                         sequencial_pedido, sequencial_nota_saida, titulo_adiantamento)
    VALUES (7700 + i, 7700 + i, 7700 + i, 7700 + i, 0);
  END LOOP;
END $$;
